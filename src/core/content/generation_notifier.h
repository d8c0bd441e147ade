#pragma once

#include <QObject>

// An app-wide change notifier: a generation that starts at 0 and only grows, and
// a signal that tells every listener, synchronously, that it grew. Listeners may
// keep the generation they loaded for to tell whether their data is still current.
class GenerationNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(int generation READ generation NOTIFY generationChanged)

public:
    int generation() const { return m_generation; }

signals:
    void generationChanged();

protected:
    explicit GenerationNotifier(QObject* parent)
        : QObject(parent)
    { }

    void advance()
    {
        ++m_generation;
        emit generationChanged();
    }

private:
    int m_generation = 0;
};
