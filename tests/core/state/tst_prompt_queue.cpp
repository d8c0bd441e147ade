/*
 * Drives a queue of questions by hand, with coroutines that await their answer and callbacks that
 * are handed it. One request is shown at a time; an answer goes to whoever asked it and brings up
 * the next. The number given to the queue's constructor is what askers still waiting hear when the
 * queue is destroyed.
 */
#include "core/state/prompt_queue.h"

#include <QTest>
#include <optional>
#include <vector>

namespace {

using Queue = PromptQueue<QString, int>;
using Answers = QList<QPair<QString, int>>;

// The request is taken by value so that the suspended coroutine keeps its own copy. The answers
// are held by reference and must outlive the task.
QCoro::Task<> askAndRecord(Queue& queue, QString request, Answers& answers)
{
    const int answer = co_await queue.ask(request);
    answers.append({request, answer});
}

} // namespace

// The one queue behind every question that waits for the viewer.
class PromptQueueTest : public QObject {
    Q_OBJECT

private slots:
    void showsOneAtATimeAndAnswersEachAskerInOrder()
    {
        int shownChanges = 0;
        Queue queue([&] { ++shownChanges; }, -1);
        Answers answers;
        std::vector<QCoro::Task<>> askers;
        askers.push_back(askAndRecord(queue, "first", answers));
        queue.post("second", [&](int answer) { answers.append({"second", answer}); });
        askers.push_back(askAndRecord(queue, "third", answers));
        QCOMPARE(*queue.shown(), "first");
        QCOMPARE(shownChanges, 1);

        queue.answer(1);
        QCOMPARE(answers, (Answers{{"first", 1}}));
        QCOMPARE(*queue.shown(), "second");
        queue.answer(2);
        queue.answer(3);
        QCOMPARE(answers, (Answers{{"first", 1}, {"second", 2}, {"third", 3}}));
        QVERIFY(queue.empty());
        QCOMPARE(queue.shown(), nullptr);
        // One change for each request that came up, first, second and third, and one more when the
        // queue ran empty.
        QCOMPARE(shownChanges, 4);

        // Nothing is shown: an answer has nobody to reach.
        queue.answer(4);
        QCOMPARE(answers.size(), 3);
    }

    void anAnsweredAskerMayAskAgainBehindTheWaitingOnes()
    {
        Queue queue([] {}, -1);
        Answers answers;
        queue.post("first", [&](int answer) {
            answers.append({"first", answer});
            // This posts from inside the answer to "first". "second" is already waiting, so 2 goes
            // to it and 3 to "again".
            queue.post("again", [&](int again) { answers.append({"again", again}); });
        });
        queue.post("second", [&](int answer) { answers.append({"second", answer}); });
        queue.answer(1);
        QCOMPARE(*queue.shown(), "second");
        queue.answer(2);
        queue.answer(3);
        QCOMPARE(answers, (Answers{{"first", 1}, {"second", 2}, {"again", 3}}));
    }

    void everyAskerStillWaitingHearsUnansweredWhenTheQueueGoes()
    {
        Answers answers;
        std::vector<QCoro::Task<>> askers;
        {
            // The inner scope destroys the queue while both coroutines are suspended; each then
            // resumes with -1, in the order they asked.
            Queue queue([] {}, -1);
            askers.push_back(askAndRecord(queue, "shown", answers));
            askers.push_back(askAndRecord(queue, "waiting", answers));
        }
        QCOMPARE(answers, (Answers{{"shown", -1}, {"waiting", -1}}));
    }
};

QTEST_MAIN(PromptQueueTest)
#include "tst_prompt_queue.moc"
