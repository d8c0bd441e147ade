/*
 * Publishes values through a state holder and counts the notifications. By default a value equal
 * to the current one is dropped, except at the first publication; with identity equality repeats
 * are delivered too. After close, publishing throws.
 */
#include "core/state/state_publisher.h"

#include <QTest>

class StatePublisherTest : public QObject {
    Q_OBJECT

private slots:
    void deliversFirstPublicationThenOnlyChanges()
    {
        int notified = 0;
        StatePublisher<int> publisher(0, [&] { ++notified; });

        QVERIFY(publisher.publish(0)); // equal to the initial state, but the first publication
        QVERIFY(!publisher.publish(0));
        QVERIFY(publisher.publish(1));
        QCOMPARE(publisher.current(), 1);
        // Of the three calls, the first 0 and the 1 notified; the repeated 0 did not.
        QCOMPARE(notified, 2);
    }

    void identityHoldersDeliverEveryPublication()
    {
        int notified = 0;
        StatePublisher<int> publisher(
            0, [&] { ++notified; }, StatePublisher<int>::Equality::Identity);
        publisher.publish(5);
        publisher.publish(5);
        QCOMPARE(notified, 2);
    }

    void refusesToPublishAfterClose()
    {
        StatePublisher<int> publisher(0, {});
        publisher.close();
        QVERIFY_THROWS_EXCEPTION(StateHolderClosedError, publisher.publish(1));
        // The refused value is not kept: the state is still the initial 0.
        QCOMPARE(publisher.current(), 0);
    }
};

QTEST_GUILESS_MAIN(StatePublisherTest)
#include "tst_state_publisher.moc"
