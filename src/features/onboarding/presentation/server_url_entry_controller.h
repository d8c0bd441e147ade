#pragma once

#include "features/onboarding/presentation/onboarding_controller.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class FormField;
class PlaylistCreation;

// The manual server page's logic: creates the account's first playlist in the cloud,
// made the active one, then finishes the set-up. A failure keeps the form as typed and
// becomes a snack bar.
class ServerUrlEntryController : public OnboardingController, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(FormField* name READ name CONSTANT)
    Q_PROPERTY(FormField* url READ url CONSTANT)
    Q_PROPERTY(FormField* username READ username CONSTANT)
    Q_PROPERTY(FormField* password READ password CONSTANT)
    // The source choice has two segments: Xtream (false) and M3U (true). User name and
    // password are kept while M3U is chosen, but not sent.
    Q_PROPERTY(bool m3uSelected READ m3uSelected WRITE setM3uSelected NOTIFY m3uSelectedChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    explicit ServerUrlEntryController(QObject* parent = nullptr);
    ServerUrlEntryController(
        SessionSteps& session, PlaylistCreation& playlists, PageNavigator& navigator, QObject* parent = nullptr);

    FormField* name() const { return m_name; }
    FormField* url() const { return m_url; }
    FormField* username() const { return m_username; }
    FormField* password() const { return m_password; }
    bool m3uSelected() const { return m_m3uSelected; }
    void setM3uSelected(bool selected);
    bool submitting() const { return m_submitting; }

    // The name starts as the default playlist name of the page's language, once.
    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void submit();
    QCoro::Task<> createPlaylist();

signals:
    void m3uSelectedChanged();
    void submittingChanged();
    // A failure, already in the page's language, for the snack bar.
    void failed(const QString& message);

private:
    void setSubmitting(bool submitting);

    PlaylistCreation& m_playlists;
    FormField* m_name;
    FormField* m_url;
    FormField* m_username;
    FormField* m_password;
    bool m_m3uSelected = false;
    bool m_submitting = false;
    bool m_namePrefilled = false;
};
