// Running out of memory during a conversion: an error box titled "Tamsel",
// and the result pane keeps its text.
#include "FormUnderTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// When set, the next allocation through operator new of at least this many
// bytes fails once, as it would with the memory exhausted. Qt keeps its text in
// malloc'ed blocks, so only the conversion's byte strings are large enough.
std::atomic<std::size_t> failNextAllocationFrom{0};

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
};

QTEST_MAIN(MainWindowOutOfMemory)
#include "mainwindow_out_of_memory.moc"
