// A small clipboard program for the window tests and the screenshot script:
//   clipboard_tool own TEXT   takes the clipboard with TEXT, prints "ready" and
//                             keeps it until ended;
//   clipboard_tool print      prints the clipboard's text, as UTF-8.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("own")) {
        QGuiApplication::clipboard()->setText(arguments[2]);
        out << "ready" << Qt::endl;
        return application.exec();
    }
    if (arguments.size() == 2 && arguments[1] == QLatin1String("print")) {
        out << QGuiApplication::clipboard()->text();
        return 0;
    }
    QTextStream(stderr) << "usage: clipboard_tool own TEXT | clipboard_tool print\n";
    return 2;
}
