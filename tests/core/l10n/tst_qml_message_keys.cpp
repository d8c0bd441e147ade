// Every message key and text formatter that a QML file of the module names exists:
// a misspelt key would otherwise show the key itself to the viewer.

#include "core/l10n/localizer.h"
#include "core/l10n/message_table.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// "text: key" and "format: name" for each literal key or name in `qml` that the table
// or the formatters lack. Keys computed at run time cannot be checked here.
QStringList unknownNames(const QString& qml, const QSet<QString>& keys, const QSet<QString>& formats)
{
    // Group 1 is the kind of call and group 2 the literal name. Spaces and line breaks are allowed
    // around the dots and the bracket, and either quote mark may be used. A first argument that
    // does not start with a quote does not match, which is how computed keys are passed over.
    static const QRegularExpression call(
        QStringLiteral(R"(Messages\s*\.\s*tr\s*\.\s*(text|format)\s*\(\s*["']([^"']*)["'])"));
    QStringList unknown;
    for (auto it = call.globalMatch(qml); it.hasNext();) {
        const auto match = it.next();
        const QString kind = match.captured(1);
        const QString name = match.captured(2);
        // Each kind is looked up in its own set, so a formatter name given to text() is reported
        // even though a formatter of that name exists.
        if (!(kind == u"text" ? keys : formats).contains(name)) {
            unknown.append(kind + QStringLiteral(": ") + name);
        }
    }
    return unknown;
}

QSet<QString> englishKeys()
{
    // A missing English table gives an empty set instead of a null dereference; the check for
    // "appName" further down turns that into a failure.
    const auto* english = MessageTable::instance().language(QStringLiteral("en"));
    return english ? QSet<QString>(english->keyBegin(), english->keyEnd()) : QSet<QString>();
}

QSet<QString> formatNames()
{
    // The names are kept in a local list so that begin() and end() belong to the same container.
    const QStringList names = Localizer::formatNames();
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

class QmlMessageKeysTest : public QObject {
    Q_OBJECT

private slots:
    void findsUnknownNames_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("unknown");
        // The rows run against the real table and formatters, so "signOut" and "enterPinFor" must
        // exist there. Renaming either means changing this row.
        QTest::newRow("known key and formatter")
            << R"(Text { text: Messages.tr.text("signOut") + Messages.tr.format("enterPinFor", [name]) })"
            << QStringList{};
        QTest::newRow("misspelt key") << R"(Text { text: Messages.tr.text("signOutt") })"
                                      << QStringList{"text: signOutt"};
        QTest::newRow("misspelt formatter, single quotes, spaces")
            << "Text { text: Messages.tr . format( 'enterPin', [name]) }" << QStringList{"format: enterPin"};
        // The name belongs to a formatter but is asked for as a text, so it must be reported under
        // "text".
        QTest::newRow("formatter name is not a key")
            << R"(Text { text: Messages.tr.text("resolveAuthError") })" << QStringList{"text: resolveAuthError"};
        QTest::newRow("computed key is not checked") << "Text { text: Messages.tr.text(page.key) }" << QStringList{};
    }

    void findsUnknownNames()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, unknown);
        QCOMPARE(unknownNames(qml, englishKeys(), formatNames()), unknown);
    }

    void everyQmlFileNamesKnownKeys()
    {
        const QString sourceDir = qEnvironmentVariable("TAVRIN_SOURCE_DIR");
        // The test fails when the variable is not set, since without a folder it would have
        // nothing to check. Whoever runs it has to supply the path.
        QVERIFY2(!sourceDir.isEmpty(), "TAVRIN_SOURCE_DIR names the src folder");
        const QSet<QString> keys = englishKeys();
        // With an empty key set every literal text() call in the sources would be listed as
        // unknown. One key that must exist shows the real cause instead.
        QVERIFY(keys.contains(QStringLiteral("appName")));
        const QSet<QString> formats = formatNames();

        QStringList failures;
        int files = 0;
        for (QDirIterator it(sourceDir, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            // next() both advances the iterator and returns the path, so it is called once per
            // round; the name is read back from the file after that.
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++files;
            for (const QString& name : unknownNames(QString::fromUtf8(file.readAll()), keys, formats)) {
                failures.append(file.fileName() + QStringLiteral(": ") + name);
            }
        }
        // A wrong folder yields no files and therefore no failures, which would otherwise look
        // like success.
        QVERIFY(files > 0);
        // Failures from all files are gathered first and printed one per line as "path: kind:
        // name".
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(QmlMessageKeysTest)
#include "tst_qml_message_keys.moc"
