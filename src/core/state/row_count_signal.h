#pragma once

#include <QAbstractItemModel>

// Emits `changed` of `model` whenever rows come, go or are all replaced: the `count`
// property of a list model.
template <typename Model> void forwardRowCountChanges(Model* model, void (Model::*changed)())
{
    const auto emitChanged = [model, changed] { (model->*changed)(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, emitChanged);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, emitChanged);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, emitChanged);
}
