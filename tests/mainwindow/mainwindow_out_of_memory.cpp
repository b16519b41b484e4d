// Running out of memory during a conversion: an error box titled "Tamsel",
// and the result pane keeps its text. Running out while handling any other
// event: one box however often it fails, and the program goes on.
#include "FormUnderTest.h"
#include "TamselApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// When set, the next allocation through operator new of at least this many
// bytes fails once, as it would with the memory exhausted. Qt keeps its text in
// malloc'ed blocks, so only the conversion's byte strings are large enough.
std::atomic<std::size_t> failNextAllocationFrom{0};

// A control whose handling of a user event fails for want of memory.
struct FailingControl : QWidget {
    int failures = 0;
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QWidget::event(event);
        ++failures;
        throw std::bad_alloc();
    }
};

} // namespace

void* operator new(std::size_t size)
{
    const std::size_t limit = failNextAllocationFrom.load();
    if (limit != 0 && size >= limit) {
        failNextAllocationFrom = 0;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

class MainWindowOutOfMemory : public QObject {
    Q_OBJECT

private slots:
    void errorBoxAndResultPaneKeepsItsText()
    {
        FormUnderTest t;
        QVERIFY(t.hasEveryControl());
        QVERIFY(t.show());
        const QString line = QStringLiteral("简体中文 line of a long text\n");
        t.MemoO->setPlainText(line.repeated(100'000));
        t.MemoD->setPlainText(QStringLiteral("旧的译文"));

        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                icon = box->icon();
                box->accept();
            }
        });
        failNextAllocationFrom = 1 << 20;
        t.convert(0);
        const bool allocationFailed = failNextAllocationFrom == 0;
        failNextAllocationFrom = 0;

        QVERIFY(allocationFailed);
        QCOMPARE(title, QStringLiteral("Tamsel"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(t.MemoD->wholeText(), QStringLiteral("旧的译文"));
    }

    void failureInAnyEventShowsOneBoxAndLeavesThePanes()
    {
        FormUnderTest t;
        QVERIFY(t.show());
        t.MemoO->setPlainText(QStringLiteral("原文"));
        t.MemoD->setPlainText(QStringLiteral("译文"));
        FailingControl failing;

        // Accepts every box that opens; at the first, the control fails again.
        QSet<QMessageBox*> boxes;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes.insert(box);
            if (boxes.size() == 1) {
                QEvent again(QEvent::User);
                QCoreApplication::sendEvent(&failing, &again);
            }
            box->accept();
        });
        closer.start(10);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&failing, &event);
        closer.stop();

        QCOMPARE(failing.failures, 2);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(t.MemoO->wholeText(), QStringLiteral("原文"));
        QCOMPARE(t.MemoD->wholeText(), QStringLiteral("译文"));
    }
};

int main(int argc, char* argv[])
{
    TamselApplication application(argc, argv);
    MainWindowOutOfMemory test;
    return QTest::qExec(&test, argc, argv);
}
#include "mainwindow_out_of_memory.moc"
