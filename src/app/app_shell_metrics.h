#pragma once

#include "core/state/qml_singleton_instance.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The app-wide view settings that follow the language and the layout: the text
// direction (right to left only for a picked Arabic), and the text scale (the
// system's factor; in the TV layout held to 0.85..1.15 and shrunk by 0.875, since
// a ten-foot screen's sizes already grow with the layout metrics).
class AppShellMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)

public:
    // Not default-constructible, so QML takes the graph's instance from `create`.
    explicit AppShellMetrics(QObject* parent);

    static AppShellMetrics* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<AppShellMetrics>::create(qml, js);
    }

    static double effectiveTextScale(double systemFactor, bool tvLayout);
    // The language code the direction is decided from: the pick, else "en".
    static QString languageCodeFor(const QString& pickedCode);

    bool rightToLeft() const { return m_languageCode == QLatin1String("ar"); }
    QString languageCode() const { return m_languageCode; }
    double textScale() const { return effectiveTextScale(m_systemFactor, m_tvLayout); }

    void setPickedLanguage(const QString& pickedCode);
    void setTvLayout(bool tvLayout);
    void setSystemTextScale(double factor);

signals:
    void changed();

private:
    QString m_languageCode = QStringLiteral("en");
    bool m_tvLayout = false;
    double m_systemFactor = 1.0;
};
