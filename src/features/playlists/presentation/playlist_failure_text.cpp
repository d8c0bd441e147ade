/*
 * Rethrows the held exception to pick the text by its type, so the pointer must not be null; other
 * thrown types get a fixed text.
 */
#include "features/playlists/presentation/playlist_failure_text.h"

#include "features/playlists/data/playlists_exception.h"

QString playlistFailureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const PlaylistsException& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
