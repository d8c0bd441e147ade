// Chooses the TV layout in the app's keychain the way the settings page's switch does,
// before the app starts: the TV walk signs in by pairing, so the layout must already
// be in force on the sign-in page.

#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_service.h"
#include "core/storage/secure_store_adapter.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int status = 1;
    auto run = [&]() -> QCoro::Task<> {
        std::unique_ptr<SecureKeyValueStore> store = SecureStoreAdapter::createPlatformStorage();
        SecureStorageService storage(*store);
        try {
            co_await storage.setForceTvLayout(true);
            status = 0;
        } catch (const SecureStorageError& error) {
            std::fprintf(stderr, "force_tv_layout: %s\n", qPrintable(error.message()));
        }
        QCoreApplication::exit(status);
    };
    QMetaObject::invokeMethod(
        &app, [&] { QCoro::connect(run(), &app, [] {}); }, Qt::QueuedConnection);
    QCoreApplication::exec();
    return status;
}
