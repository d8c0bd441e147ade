#pragma once

#include "core/state/await_guard.h"
#include "core/state/view_case.h"
#include "features/pairing/data/tv_pairing_code.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ClipboardService;
class TvPairingService;
class ViewerPrompts;

// The logic of the page where a signed-in device makes a code for a TV to type. The
// code stays until "New code", even past its expiry; the page never learns whether a
// TV claimed it.
class TvPairingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewCases::ViewCase viewCase READ viewCase NOTIFY codeChanged)
    Q_PROPERTY(QString formattedCode READ formattedCode NOTIFY codeChanged)
    Q_PROPERTY(QString expiresAtText READ expiresAtText NOTIFY codeChanged)
    Q_PROPERTY(QString qrPayload READ qrPayload NOTIFY codeChanged)

public:
    explicit TvPairingController(QObject* parent = nullptr);
    TvPairingController(TvPairingService& pairing, ClipboardService& clipboard, ViewerPrompts& prompts, QString webUrl,
        QObject* parent = nullptr);
    ~TvPairingController() override;

    ViewCase viewCase() const { return m_viewCase; }
    QString formattedCode() const;
    QString expiresAtText() const;
    // The web site's pairing page with the code as received: "<web>/pair?c=<code>".
    QString qrPayload() const;

    // The first code, "New code" and "Try again": the newest request decides what shows.
    Q_INVOKABLE void refresh();
    // Puts the code as received on the clipboard and says so.
    Q_INVOKABLE void copy();

    QCoro::Task<> createCode();

signals:
    void codeChanged();

private:
    TvPairingService& m_pairing;
    ClipboardService& m_clipboard;
    ViewerPrompts& m_prompts;
    QString m_webUrl;
    ViewCase m_viewCase = ViewCase::Loading;
    std::optional<TvPairingCode> m_code;
    AwaitGuard m_requests;
};
