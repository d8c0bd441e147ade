/*
 * Checks that the tickets handed out by a guard stop being live once newer work starts, the owner
 * closes or the owner is destroyed. live() tells whether the work behind a ticket still counts,
 * ownerAlive() whether its owner is still there: superseding ends only the first, closing or
 * destroying ends both.
 */
#include "core/state/await_guard.h"

#include <QTest>
#include <optional>

class AwaitGuardTest : public QObject {
    Q_OBJECT

private slots:
    void ticketStaysLiveWhileNothingHappens()
    {
        AwaitGuard guard;
        const auto ticket = guard.ticket();
        const auto beside = guard.ticket();
        QVERIFY(ticket.live());
        QVERIFY(beside.live());
    }

    void newerWorkSupersedesEarlierTickets()
    {
        AwaitGuard guard;
        const auto first = guard.supersede();
        const auto beside = guard.ticket();
        const auto second = guard.supersede();

        QVERIFY(!first.live());
        QVERIFY(!beside.live());
        QVERIFY(first.ownerAlive());
        QVERIFY(second.live());
    }

    void ownerGoneEndsEveryTicket()
    {
        // The optional lets reset() destroy the guard while the ticket lives on, so the ticket has
        // to answer without its owner.
        std::optional<AwaitGuard> guard(std::in_place);
        const auto ticket = guard->ticket();
        guard.reset();

        QVERIFY(!ticket.live());
        QVERIFY(!ticket.ownerAlive());
    }

    void closedOwnerHandsOutNoLiveTicket()
    {
        AwaitGuard guard;
        const auto before = guard.ticket();
        guard.close();

        QVERIFY(guard.isClosed());
        QVERIFY(!before.live());
        QVERIFY(!before.ownerAlive());
        QVERIFY(!guard.supersede().live());
    }
};

QTEST_GUILESS_MAIN(AwaitGuardTest)
#include "tst_await_guard.moc"
