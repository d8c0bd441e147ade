#pragma once

#include "core/router/route_arguments.h"
#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PageNavigator;
class TvPairingService;

// The approve-TV page's logic: a signed-in device approves the code a TV shows, taken
// from the scanned link or typed by hand. One approval at a time; a refusal is
// explained and the page can approve again; a success is final.
class ApproveTvController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ApproveTvRouteArguments arguments READ arguments WRITE setArguments)
    Q_PROPERTY(bool promptView READ promptView NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    Q_PROPERTY(bool approved READ approved NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString fieldText READ fieldText WRITE setFieldText NOTIFY stateChanged)
    // The code in the box: the link's, else the typed one, as "123 456".
    Q_PROPERTY(QString formattedCode READ formattedCode NOTIFY stateChanged)

public:
    enum class Status { Idle, Submitting, Approved };

    explicit ApproveTvController(QObject* parent = nullptr);
    ApproveTvController(TvPairingService& pairing, PageNavigator& navigator, QObject* parent = nullptr);
    ~ApproveTvController() override;

    ApproveTvRouteArguments arguments() const { return m_arguments; }
    void setArguments(const ApproveTvRouteArguments& arguments);

    bool promptView() const { return m_routeCode.has_value() || m_status == Status::Approved; }
    bool submitting() const { return m_status == Status::Submitting; }
    bool approved() const { return m_status == Status::Approved; }
    QString errorText() const { return m_errorText; }
    QString fieldText() const { return m_fieldText; }
    // Keeps digits only, at most six.
    void setFieldText(const QString& text);
    QString formattedCode() const;

    // The prompt's button: approves the link's code.
    Q_INVOKABLE void approveLinked();
    // The manual view's button: the typed code, or the hint to type six digits.
    Q_INVOKABLE void approveTyped();
    // The keyboard's submit key: the typed code when it makes six digits, else nothing.
    Q_INVOKABLE void submitTyped();
    // "Cancel" and "Go home".
    Q_INVOKABLE void goHome();

    QCoro::Task<> approve(QString code);

signals:
    void stateChanged();

private:
    TvPairingService& m_pairing;
    PageNavigator& m_navigator;
    ApproveTvRouteArguments m_arguments;
    std::optional<QString> m_routeCode;
    Status m_status = Status::Idle;
    QString m_errorText;
    QString m_fieldText;
    AwaitGuard m_page;
};
