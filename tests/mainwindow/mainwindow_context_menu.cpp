// The panes' context menu speaks Simplified Chinese, like the rest of the
// window, whatever the user's language, in the words of Qt's own translation
// (which writes 撤消 for undo).
#include "FormUnderTest.h"
#include "TamselApplication.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include <memory>

namespace {

// The menu's entries without their access keys and shortcuts.
QStringList entries(const QMenu& menu)
{
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)|&|\\t.*"));
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(accessKey);
    }
    return texts;
}

} // namespace

class MainWindowContextMenu : public QObject {
    Q_OBJECT

private slots:
    // CTest runs this for a German-speaking user.
    void paneMenusSpeakChinese()
    {
        QCOMPARE(QLocale::system().language(), QLocale::German);
        FormUnderTest t;
        for (TextPane* pane : {t.MemoO, t.MemoD}) {
            const std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
            QCOMPARE(entries(*menu), QStringList({"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"}));
        }
    }
};

int main(int argc, char* argv[])
{
    TamselApplication application(argc, argv);
    MainWindowContextMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_context_menu.moc"
