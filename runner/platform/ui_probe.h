#pragma once

#include <QDir>
#include <QObject>

class QLocalServer;
class QLocalSocket;

// For the end-to-end walk: when TAVRIN_UI_PROBE_SOCKET names a socket path, the program
// answers questions about what its windows show on that local socket (one JSON request
// per line, one JSON answer per line), so a test driving it with real input can check
// each page. The socket is made accessible to this user only. Screenshots go only to
// the folder TAVRIN_UI_PROBE_SHOTS names, under a plain file name. Without the
// variable it does nothing.
//
// Requests:  {"op":"items","name":N}  every visible item named N (or whose name starts
//                                     with N, given "prefix":true), with its text and
//                                     its centre and size in screen coordinates
//            {"op":"state"}           the router's location, the focused item (described
//                                     as above) and its name chain, and whether the
//                                     window is right to left
//            {"op":"texts"}           every visible text
//            {"op":"shot","name":F}   saves the main window as <F>.png
class UiProbe : public QObject {
public:
    static void installIfAsked();

private:
    explicit UiProbe(QObject* parent);
    bool listen(const QString& path);
    void answer(QLocalSocket* socket);
    QByteArray respond(const QByteArray& line) const;

    QLocalServer* m_server = nullptr;
    QDir m_shots;
};
