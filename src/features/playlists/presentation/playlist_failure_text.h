#pragma once

#include <QString>
#include <exception>

// The text a failure is recorded and shown with: a PlaylistsException's message, or
// the text of any other error.
QString playlistFailureText(std::exception_ptr failure);
