/*
 * Starts the local cloud as a console program and runs it until the event loop ends. Options and
 * one environment variable become the settings, the cloud is built from them, and its address and
 * sign-in details are printed for whoever runs it. Making the media starts last, and its outcome
 * is printed through signals.
 */
#include "local_cloud.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A password made for this run only; letters and digits, so it can be typed anywhere.
QString freshPassword()
{
    // Leaves out l, o, I, O, 0 and 1, which are easily mistaken for one another when read off a
    // terminal.
    static const QString alphabet = u"abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;
    QString password;
    for (int i = 0; i < 14; ++i) {
        password += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    }
    return password;
}

QString freshPin()
{
    // The upper bound is exclusive, so the pin runs from 1000 to 9999 and has four digits without
    // padding.
    return QString::number(QRandomGenerator::system()->bounded(1000, 10000));
}

void say(const QString& line)
{
    std::fprintf(stdout, "local-cloud: %s\n", qPrintable(line));
    // Output to a pipe or file is buffered in blocks; without the flush a script waiting for these
    // lines could wait long.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // No GUI application: pictures are plain shapes drawn into images, and a platform
    // plugin would want a display or a runtime folder of its own.
    QCoreApplication app(argc, argv);
    // Must come before the cache folder is looked up below, because CacheLocation contains the
    // application name.
    QCoreApplication::setApplicationName(u"tavrin-local-cloud"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"A stand-in for Tavrin's cloud on this machine, seeded with one account and a catalogue."_s);
    parser.addHelpOption();
    const QCommandLineOption cacheOption(
        u"cache-dir"_s, u"Folder for the generated test media (default: the user's cache folder)."_s, u"folder"_s);
    const QCommandLineOption secondsOption(
        u"media-seconds"_s, u"Length of the generated test media (default 180)."_s, u"seconds"_s, u"180"_s);
    parser.addOptions({cacheOption, secondsOption});
    parser.process(app);

    // TAVRIN_LOCAL_CLOUD_PASSWORD picks the password; without it each run makes its own.
    const QString password = qEnvironmentVariableIsEmpty("TAVRIN_LOCAL_CLOUD_PASSWORD")
        ? freshPassword()
        : qEnvironmentVariable("TAVRIN_LOCAL_CLOUD_PASSWORD");
    const QString cache = parser.isSet(cacheOption) ? parser.value(cacheOption)
                                                    : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);

    // Text that is not a number converts to 0 and is raised to 10 seconds; anything above 900 is
    // cut to 900.
    LocalCloud::Settings settings{u"viewer@example.com"_s, password, freshPin(), QDir(cache),
        std::clamp(parser.value(secondsOption).toInt(), 10, 900)};
    LocalCloud cloud(settings);
    QObject::connect(&cloud, &LocalCloud::requestLogged, &cloud, [](const QString& line) { say(line); });
    QObject::connect(&cloud.media(), &GeneratedMedia::ready, &cloud, [] { say(u"test media ready"_s); });
    QObject::connect(&cloud.media(), &GeneratedMedia::failed, &cloud,
        [](const QString& reason) { say(u"no test media: "_s + reason); });

    say(u"api-base "_s + cloud.apiBaseUrl().toString());
    say(u"email "_s + settings.email);
    say(u"password "_s + settings.password);
    say(u"pin "_s + settings.pin + u" (profile \"Family\")"_s);
    say(u"media cache "_s + settings.cacheFolder.absolutePath());
    // Called after the connections above, so a ready or failed signal sent during the call is
    // still printed.
    cloud.media().prepare();

    return QCoreApplication::exec();
}
