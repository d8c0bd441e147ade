// The controls' rules: what each key does, the clock text, where a skip lands, when
// the controls hide, and the transport acting on a player.

#include "features/player/domain/playback_time.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/presentation/player_controls_visibility.h"
#include "features/player/presentation/player_key_map.h"
#include "features/player/presentation/player_transport.h"
#include "support/fake_platform_services.h"
#include "support/manual_one_shot_timer.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Action = PlayerKeyMap::Action;

// The rules are checked as tables of input and expected result. Visibility and transport are
// driven step by step, with a timer fired by hand and players that report what the test tells them
// to, so no test waits for a real delay.
class PlayerControlsTest : public QObject {
    Q_OBJECT

private slots:
    // The requests sent to the fake players finish on a later turn: let them, so nothing is left suspended.
    void cleanup() { QTest::qWait(1); }

    // Each row is a key with its modifiers, the three facts about the page that actionFor takes
    // into account, and the expected action. Keys and modifiers travel as int and are converted
    // back in keys().
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("controlsVisible");
        QTest::addColumn<Action>("action");
        const int none = Qt::NoModifier;
        // Desktop: a player user's habits, whether the controls show or not.
        QTest::newRow("space") << int(Qt::Key_Space) << none << false << false << true << Action::TogglePlayPause;
        // The controls are hidden here and showing in the row for space, yet both toggle: on the
        // desktop visibility makes no difference to this action.
        QTest::newRow("k") << int(Qt::Key_K) << none << false << false << false << Action::TogglePlayPause;
        QTest::newRow("left") << int(Qt::Key_Left) << none << false << false << false << Action::SeekBackward;
        QTest::newRow("right") << int(Qt::Key_Right) << none << false << false << true << Action::SeekForward;
        // Keypad arrows arrive with KeypadModifier set. It must not count as a modifier in the way
        // Ctrl does below, or these keys would stop working.
        QTest::newRow("keypad right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << false << false << true
                                      << Action::SeekForward;
        QTest::newRow("up") << int(Qt::Key_Up) << none << false << false << true << Action::VolumeUp;
        QTest::newRow("down") << int(Qt::Key_Down) << none << false << false << true << Action::VolumeDown;
        QTest::newRow("f") << int(Qt::Key_F) << none << false << false << true << Action::ToggleFullScreen;
        QTest::newRow("m") << int(Qt::Key_M) << none << false << false << true << Action::ToggleMute;
        // Escape works in two steps: in full screen it returns to the window, and in a window it
        // leaves the page.
        QTest::newRow("escape in full screen")
            << int(Qt::Key_Escape) << none << false << true << true << Action::ExitFullScreen;
        QTest::newRow("escape in a window") << int(Qt::Key_Escape) << none << false << false << true << Action::Leave;
        // A shortcut with Ctrl belongs to the window, so the F is not taken as the full screen
        // key.
        QTest::newRow("ctrl+f is the window's")
            << int(Qt::Key_F) << int(Qt::ControlModifier) << false << false << true << Action::None;
        QTest::newRow("tab moves the focus") << int(Qt::Key_Tab) << none << false << false << true << Action::None;
        QTest::newRow("media toggle") << int(Qt::Key_MediaTogglePlayPause) << none << false << false << true
                                      << Action::TogglePlayPause;
        // A media key keeps its meaning on TV while the controls show, unlike the arrows. This one
        // asks for Pause, not a toggle, so pressing it twice does not resume.
        QTest::newRow("media pause") << int(Qt::Key_MediaPause) << none << true << false << true << Action::Pause;
        // TV: remote keys only. Hidden controls: left/right seek, the rest brings the controls.
        QTest::newRow("tv left, hidden") << int(Qt::Key_Left) << none << true << false << false << Action::SeekBackward;
        QTest::newRow("tv right, hidden")
            << int(Qt::Key_Right) << none << true << false << false << Action::SeekForward;
        QTest::newRow("tv down, hidden") << int(Qt::Key_Down) << none << true << false << false << Action::ShowControls;
        QTest::newRow("tv select, hidden")
            << int(Qt::Key_Select) << none << true << false << false << Action::ShowControls;
        // With nothing left to hide, back leaves the page; the showing row below has the step
        // before it.
        QTest::newRow("tv back, hidden") << int(Qt::Key_Back) << none << true << false << false << Action::Leave;
        // Showing controls take the arrows and select for their focus; back hides them first.
        QTest::newRow("tv right, showing") << int(Qt::Key_Right) << none << true << false << true << Action::None;
        QTest::newRow("tv select, showing") << int(Qt::Key_Return) << none << true << false << true << Action::None;
        // Escape acts as back on TV. The first press hides the controls, after which the hidden
        // rule applies to the next.
        QTest::newRow("tv back, showing")
            << int(Qt::Key_Escape) << none << true << false << true << Action::HideControls;
        // Not every key brings hidden controls back: a letter that mutes on the desktop does
        // nothing here.
        QTest::newRow("tv ignores desktop letters") << int(Qt::Key_M) << none << true << false << false << Action::None;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, tv);
        QFETCH(bool, fullScreen);
        QFETCH(bool, controlsVisible);
        QFETCH(Action, action);
        // The braces fill the context by position: TV, full screen, controls visible. All three
        // are bool, so a swap would compile and go unnoticed.
        QCOMPARE(
            PlayerKeyMap::actionFor(key, Qt::KeyboardModifiers(modifiers), {tv, fullScreen, controlsVisible}), action);
    }

    void timeIndicator_data()
    {
        QTest::addColumn<qint64>("positionMs");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<QString>("text");
        // A duration of 0 stands for live, so the total is left out. 65,000 ms is 1 minute and 5
        // seconds.
        QTest::newRow("live: position only") << 65'000LL << 0LL << "01:05";
        // Fractions are cut off, not rounded: one millisecond before the hour still reads 59:59.
        // Position and duration choose their form separately, so the hour shows on one side alone.
        QTest::newRow("under an hour") << 3'599'999LL << 7'200'000LL << "59:59 / 2:00:00";
        // 3,725 s is one hour, 2 minutes and 5 seconds. The hour has no leading zero, the minutes
        // after it do.
        QTest::newRow("over an hour") << 3'725'000LL << 5'400'000LL << "1:02:05 / 1:30:00";
        QTest::newRow("start") << 0LL << 4'000LL << "00:00 / 00:04";
    }

    void timeIndicator()
    {
        QFETCH(qint64, positionMs);
        QFETCH(qint64, durationMs);
        QFETCH(QString, text);
        QCOMPARE(
            PlaybackTime::indicatorText(std::chrono::milliseconds(positionMs), std::chrono::milliseconds(durationMs)),
            text);
    }

    void skipsStayInsideTheMedia_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("target");
        // 12 - 30 gives -18, which is raised to the start.
        QTest::newRow("back 30 at 0:12") << 12 << 600 << -30 << 0;
        // 7190 + 30 gives 7220, which is lowered to the duration of 7200.
        QTest::newRow("forward 30 near the end") << 7190 << 7200 << 30 << 7200;
        // A duration of 0 means the end is unknown, not that it lies at 0. Using it as an upper
        // bound would send each live skip back to the start.
        QTest::newRow("live is not held to an end") << 100 << 0 << 30 << 130;
        QTest::newRow("inside") << 100 << 600 << -10 << 90;
    }

    void skipsStayInsideTheMedia()
    {
        QFETCH(int, position);
        QFETCH(int, duration);
        QFETCH(int, offset);
        QFETCH(int, target);
        using std::chrono::seconds;
        // The inputs are whole seconds and the result is in microseconds, so the expected value is
        // converted before the comparison.
        QCOMPARE(PlaybackTime::seekTarget(seconds(position), seconds(duration), seconds(offset)),
            PlaybackTime::Microseconds(seconds(target)));
    }

    void controlsHideAfterTheirDelayAndComeBackOnAnInteraction()
    {
        // The second flag is the TV layout, as the 5 s after setTvLayout(true) below shows. Both
        // flags together are not covered.
        QCOMPARE(PlayerControlsVisibility::hideDelay(false, false), 3s);
        QCOMPARE(PlayerControlsVisibility::hideDelay(true, false), 4s);
        QCOMPARE(PlayerControlsVisibility::hideDelay(false, true), 5s);

        // The controls take ownership of the timer, so the reference has to be taken before the
        // move. It is valid as long as the controls exist.
        auto owned = std::make_unique<ManualOneShotTimer>();
        ManualOneShotTimer& timer = *owned;
        PlayerControlsVisibility controls(std::move(owned));
        QSignalSpy changed(&controls, &PlayerControlsVisibility::visibleChanged);
        QVERIFY(controls.isVisible()); // shown when the page opens
        // The countdown runs from construction, without a first interaction.
        QCOMPARE(timer.pendingDelay(), std::optional(3000ms));

        timer.fire();
        QVERIFY(!controls.isVisible());
        controls.poke();
        QVERIFY(controls.isVisible());
        // One change for hiding and one for coming back; the initial visible state sends no signal
        // that the spy could count.
        QCOMPARE(changed.count(), 2);

        // A menu keeps them up however long it stays open.
        controls.setHeld(true);
        // Holding stops the countdown, and an explicit hide() has no effect either while the hold
        // lasts.
        QVERIFY(!timer.isActive());
        controls.hide();
        QVERIFY(controls.isVisible());
        controls.setHeld(false);
        controls.setTvLayout(true);
        // Checked after both the release and the layout change: the countdown is running again and
        // uses the TV delay.
        QCOMPARE(timer.pendingDelay(), std::optional(5000ms));
        timer.fire();
        QVERIFY(!controls.isVisible());
    }

    void playPauseShowsThePressAtOnceUntilThePlayerConfirms()
    {
        MemorySystemVolume volume;
        PlayerTransport transport(volume);
        FakePlaybackEngine engine;
        // The player is already playing when it is attached, so the transport has to read its
        // present state and not wait for the next report.
        engine.reportPlaying(true);
        transport.setPlayer(&engine);
        QVERIFY(transport.isPlaying());

        // The fake pauses at once: the press is confirmed.
        transport.togglePlayPause();
        QVERIFY(!transport.isPlaying());
        QVERIFY(!engine.isPlaying());

        // The player has not reported yet: the requested state shows.
        transport.togglePlayPause();
        // The fake counts the request but reports nothing, so the transport shows playing on the
        // strength of the press alone.
        QCOMPARE(engine.playRequests, 1);
        QVERIFY(transport.isPlaying());
        // This report confirms the press and ends the waiting state. If it did not, the false that
        // follows would still be hidden behind the requested state.
        engine.reportPlaying(true);
        engine.reportPlaying(false); // paused by something else: the player's word counts again
        QVERIFY(!transport.isPlaying());
    }

    void volumeAndMuteReachThePlayer()
    {
        MemorySystemVolume volume;
        PlayerTransport transport(volume);
        FakePlaybackEngine engine;
        transport.setPlayer(&engine);
        // Attaching a player sends it the level at once. The -1 stands for a volume that was not
        // set, so a missing call cannot pass for a real level.
        QCOMPARE(engine.volume.value_or(-1), 1.0);

        // One step is 0.05, which takes the level from 1.0 to 0.95.
        transport.changeVolume(-PlayerTransport::kVolumeStep);
        QCOMPARE(engine.volume.value_or(-1), 0.95);
        transport.toggleMute();
        QCOMPARE(engine.volume.value_or(-1), 0.0);
        QCOMPARE(volume.volume(), 0.95); // the level is kept for unmuting
        transport.toggleMute();
        QCOMPARE(engine.volume.value_or(-1), 0.95);
        // 0.95 + 1.0 would be 1.95; the level is held to 1.0.
        transport.changeVolume(1.0);
        QCOMPARE(engine.volume.value_or(-1), 1.0);

        // A later player of the page starts at the page's level.
        transport.toggleMute();
        // Mute belongs to the transport, not to the player, so the new player starts at 0.
        FakePlaybackEngine next;
        transport.setPlayer(&next);
        QCOMPARE(next.volume.value_or(-1), 0.0);
    }

    void seeksAreHeldToTheMedia()
    {
        MemorySystemVolume volume;
        PlayerTransport transport(volume);
        FakePlaybackEngine engine;
        transport.setPlayer(&engine);
        // The transport works from what the player reports, so duration and position have to be
        // known before the skips.
        engine.reportDuration(120s);
        engine.reportPosition(100s);
        transport.seekBy(30);
        transport.seekBy(-130);
        transport.seekTo(42.5);
        // 100 + 30 is held to 120 and 100 - 130 to 0, while 42.5 s passes with its fraction kept.
        // The fake records seeks without moving, so the text below still shows 100 s.
        QCOMPARE(engine.seeks, (QList<PlaybackEngine::Microseconds>{120s, 0s, 42500ms}));
        QCOMPARE(transport.timeText(), QStringLiteral("01:40 / 02:00"));
    }
};

QTEST_GUILESS_MAIN(PlayerControlsTest)
#include "tst_player_controls.moc"
