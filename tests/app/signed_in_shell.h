#pragma once

// The real service graph signed in with a chosen profile, against the fake cloud, with
// the main shell at "/home" in an offscreen window: what the shell tests and its
// screenshots start from. The account confirmations answer as the test scripts them.

#include "app/app_root.h"
#include "core/router/app_router.h"
#include "core/state/service_offer.h"
#include "core/widgets/notice_service.h"
#include "core/widgets/viewer_prompts.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/parental/parental_pin_prompt.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "linux_platform_services.h"
#include "support/app_graph.h"
#include "support/await.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavrin::test {

// Answers every confirmation with `answer` and records the titles asked; notices go
// to the window's notice bar.
class RecordingConfirmations final : public ViewerPrompts {
public:
    NoticeService* notices = nullptr;
    std::optional<bool> answer = false;
    QStringList titles;

    void showNotice(const QString& text, NoticeTone tone) override
    {
        if (notices) {
            notices->show(text, tone);
        }
    }
    QCoro::Task<std::optional<bool>> confirm(ConfirmRequest request) override
    {
        titles.append(request.title);
        co_return answer;
    }
};

class UnlockingPinPrompt final : public ParentalPinPrompt {
public:
    QCoro::Task<bool> showPinDialog() override { co_return true; }
    QCoro::Task<std::optional<QString>> showSetPinDialog() override { co_return std::nullopt; }
};

inline QJsonObject playlistRecord(const QString& id, const QString& name, bool active)
{
    return {{"id", id}, {"name", name}, {"sourceType", "m3u"}, {"serverUrl", "https://" + id + ".panel.example"},
        {"hasUsername", false}, {"hasPassword", false}, {"isActive", active}, {"createdAt", "2024-01-01T00:00:00Z"}};
}

struct SignedInShell : AppGraph {
    QJsonArray playlists{playlistRecord("p1", "Home IPTV", true), playlistRecord("p2", "Sports", false)};
    RecordingConfirmations dialogs;
    UnlockingPinPrompt pin;

    explicit SignedInShell(bool tv = false)
    {
        store.set("access_token", "stored-access");
        store.set("refresh_token", "stored-refresh");
        store.set("user_id", "u1");
        store.set("email", "viewer@example.com");
        store.set("installation_id", "install-1");
        store.set("profile_id", "profile-1");
        store.set("profile_name", "Dana");
        store.set("server_connected", "true");
        cloud.on("POST", "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "new-access"}, {"refreshToken", "new-refresh"}}));
        cloud.on("GET", "/playlists", [this](const RecordedRequest&) { return FakeResponse::json(playlists); });
        cloud.on("POST", "/playlists/*/activate", [this](const RecordedRequest& request) {
            const QString id = request.apiPath.section('/', 2, 2);
            QJsonObject activated;
            for (qsizetype i = 0; i < playlists.size(); ++i) {
                QJsonObject record = playlists.at(i).toObject();
                record["isActive"] = record["id"].toString() == id;
                playlists.replace(i, record);
                if (record["id"].toString() == id) {
                    activated = record;
                }
            }
            return activated.isEmpty() ? FakeResponse::empty(404) : FakeResponse::json(activated);
        });

        build(linuxPlatformServices(), tv);
        dialogs.notices = &root().noticeService();
        ServiceOffer<ViewerPrompts>::set(&dialogs);
        ServiceOffer<ParentalPinPrompt>::set(&pin);
        await(root().authCubit().checkAuthStatusAsync());
        root().router().go("/home");
        await(root().playlistsCubit().loadAsync());
        cloud.clearRequests();
    }

    ~SignedInShell()
    {
        ServiceOffer<ViewerPrompts>::set(nullptr);
        ServiceOffer<ParentalPinPrompt>::set(nullptr);
    }

    // The window's QML: the shell as the main window holds it, at `width` x `height`.
    static QByteArray window(int width, int height)
    {
        return "import QtQuick\nimport Tavrin\nWindow {\n id: shellWindow\n width: " + QByteArray::number(width)
            + "\n height: " + QByteArray::number(height)
            + "\n color: AppTheme.navy\n"
              " Component.onCompleted: TavrinLayoutMetrics.window = shellWindow\n"
              " TvShell { anchors.fill: parent; focus: true; router: AppRouter\n"
              "  MainShell { anchors.fill: parent; focus: true } }\n"
              " ConfirmDialogHost {}\n AppUpdateDialogHost {}\n NoticeHost {}\n}\n";
    }
};

} // namespace tavrin::test
