// Converting a 10 MB pane (about 3.5 million Chinese characters): the whole
// path from the click to the repainted result pane, and each of its steps on
// its own, so that the report shows where the time goes; pasting such a pane
// and typing in it. TAMSEL_PANE_MEGABYTES sets another size.
#include "CH_Functions.h"
#include "PaneConversion.h"
#include "UnitTamsel.h"
#include "nls/CodePage.h"
#include "widgets/PaneText.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>

namespace {

constexpr qsizetype kCharactersPerMegabyte = 350'000;
constexpr qsizetype kLineLength = 70;

qsizetype paneCharacters()
{
    const int megabytes = qEnvironmentVariableIntValue("TAMSEL_PANE_MEGABYTES");
    return (megabytes > 0 ? megabytes : 10) * kCharactersPerMegabyte;
}

// Ordinary simplified prose, with words whose traditional form depends on the
// phrase around them.
const QString kProse = QStringLiteral(
    "随着经济的快速发展，越来越多的人开始关注环境保护问题。我们应该从身边的小事做起，"
    "节约用水，减少浪费，保护我们共同的家园。这里的群众为着美好的生活努力工作，他们看着"
    "孩子们在学校里读书，心里充满了希望。头发、面条、干净、后来、里面、只有、准备、系统、"
    "网络、软件、数据库，计算机科学与技术的发展改变了世界。");

const QString& simplifiedPane()
{
    static const QString text = [] {
        const qsizetype characters = paneCharacters();
        QString pane;
        pane.reserve(characters + characters / kLineLength);
        for (qsizetype written = 0; written < characters; written += kLineLength) {
            for (qsizetype i = 0; i < kLineLength; ++i)
                pane.append(kProse[(written + i) % kProse.size()]);
            pane.append(QLatin1Char('\n'));
        }
        return pane;
    }();
    return text;
}

// The source pane each direction expects: simplified or traditional GBK, or
// BIG5 bytes shown as GBK.
QString sourcePane(ConversionDirection direction)
{
    switch (direction) {
    case ConversionDirection::TraditionalToSimplified:
        return convertPaneText(ConversionDirection::SimplifiedToTraditional, simplifiedPane());
    case ConversionDirection::Big5ToSimplified: {
        const QString traditional = convertPaneText(ConversionDirection::SimplifiedToTraditional, simplifiedPane());
        std::string big5;
        nls::encode(nls::CodePage::Big5, traditional.toStdU32String(), big5);
        return PaneText::decode(big5);
    }
    default:
        return simplifiedPane();
    }
}

void reportSize(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * qsizetype(simplifiedPane().toUtf8().size()));
    state.counters["characters"] = double(simplifiedPane().size());
}

struct ShownForm {
    TFrmTamsel form;
    QComboBox* directions = form.findChild<QComboBox*>(QStringLiteral("RzComboBox1"));
    QPushButton* convertButton = form.findChild<QPushButton*>(QStringLiteral("BtnDo"));
    TextPane* source = form.findChild<TextPane*>(QStringLiteral("MemoO"));
    TextPane* result = form.findChild<TextPane*>(QStringLiteral("MemoD"));

    ShownForm()
    {
        form.show();
        QCoreApplication::processEvents();
    }

    void repaintResult()
    {
        QCoreApplication::processEvents();
        result->viewport()->repaint();
    }
};

// Click to repainted result: read the source pane, convert, replace the result
// pane's text and paint it. Before each click the result pane holds another
// 10 MB text (the source's), so that every click replaces a full pane.
void clickToRepaintedResult(benchmark::State& state)
{
    const auto direction = ConversionDirection(state.range(0));
    ShownForm shown;
    const QString source = sourcePane(direction);
    shown.source->setPlainText(source);
    shown.directions->setCurrentIndex(int(direction));
    for (auto _ : state) {
        state.PauseTiming();
        shown.result->setPlainText(source);
        shown.repaintResult();
        state.ResumeTiming();
        shown.convertButton->click();
        shown.repaintResult();
    }
    reportSize(state);
}

void readSourcePane(benchmark::State& state)
{
    TextPane pane;
    pane.setPlainText(simplifiedPane());
    for (auto _ : state)
        benchmark::DoNotOptimize(pane.wholeText());
    reportSize(state);
}

void encodePaneText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PaneText::encode(simplifiedPane()));
    reportSize(state);
}

void scanForCharactersGbkLacks(benchmark::State& state)
{
    const QString& text = simplifiedPane();
    for (auto _ : state) {
        qsizetype held = 0;
        for (const QChar c : text)
            held += nls::holds(nls::CodePage::Gbk, c.unicode());
        benchmark::DoNotOptimize(held);
    }
    reportSize(state);
}

void convertBytes(benchmark::State& state)
{
    const std::string bytes = PaneText::encode(simplifiedPane());
    for (auto _ : state)
        benchmark::DoNotOptimize(CH_Functions::SimplifiedToTraditional(bytes));
    reportSize(state);
}

void decodePaneText(benchmark::State& state)
{
    const std::string bytes = CH_Functions::SimplifiedToTraditional(PaneText::encode(simplifiedPane()));
    for (auto _ : state)
        benchmark::DoNotOptimize(PaneText::decode(bytes));
    reportSize(state);
}

void convertPaneTextWhole(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(convertPaneText(ConversionDirection::SimplifiedToTraditional, simplifiedPane()));
    reportSize(state);
}

// Writing the converted text into an empty result pane and painting it.
void writeAndPaintResultPane(benchmark::State& state)
{
    ShownForm shown;
    const QString converted = convertPaneText(ConversionDirection::SimplifiedToTraditional, simplifiedPane());
    for (auto _ : state) {
        state.PauseTiming();
        shown.result->clear();
        shown.repaintResult();
        state.ResumeTiming();
        shown.result->setWholeText(converted);
        shown.repaintResult();
    }
    reportSize(state);
}

// Pasting the whole text into the empty source pane and painting it.
void pasteAndPaintSourcePane(benchmark::State& state)
{
    ShownForm shown;
    QGuiApplication::clipboard()->setText(simplifiedPane());
    for (auto _ : state) {
        state.PauseTiming();
        shown.source->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        shown.source->paste();
        QCoreApplication::processEvents();
        shown.source->viewport()->repaint();
    }
    reportSize(state);
}

// One typed character in the middle of a full pane, press and release.
void typeInAFullPane(benchmark::State& state)
{
    ShownForm shown;
    shown.source->setPlainText(simplifiedPane());
    QTextCursor middle = shown.source->textCursor();
    middle.setPosition(int(simplifiedPane().size() / 2));
    shown.source->setTextCursor(middle);
    shown.source->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(shown.source, &press);
        QCoreApplication::sendEvent(shown.source, &release);
        shown.source->viewport()->repaint();
    }
}

} // namespace

BENCHMARK(pasteAndPaintSourcePane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(typeInAFullPane)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(clickToRepaintedResult)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readSourcePane)->Unit(benchmark::kMillisecond);
BENCHMARK(encodePaneText)->Unit(benchmark::kMillisecond);
BENCHMARK(scanForCharactersGbkLacks)->Unit(benchmark::kMillisecond);
BENCHMARK(convertBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(decodePaneText)->Unit(benchmark::kMillisecond);
BENCHMARK(convertPaneTextWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAndPaintResultPane)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
