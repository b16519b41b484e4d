#pragma once

#include <QString>
#include <QTest>

// Modern text where verse's usage once reached modern usage (一箇, 併, 髮
// beside neighbours verse knows, or none it knows: a digit, a space), or
// that read as classical (lists of words), or where a phrase ICU does not
// know outweighed a common one (被发|送到), with the forms the dictionary gives.
namespace testtext {

struct ModernSentence {
    const char* name;
    const char* simplified;
    const char* traditional;
};

inline constexpr ModernSentence kModernSentences[] = {
    {"并获得", "他参加比赛并获得冠军", "他參加比賽並獲得冠軍"},
    {"a digit before 个", "占用了32个字节的空间", "佔用了32個字節的空間"},
    {"digits before 个", "每行最多80个字符", "每行最多80個字符"},
    {"单个", "必须是单个字符", "必須是單個字符"},
    {"a space before 个", "共 %d 个字段", "共 %d 個字段"},
    {"发补丁", "给我发补丁", "給我發補丁"},
    {"a list: 荔枝干", "杏干、荔枝干、桂圆干", "杏乾、荔枝乾、桂圓乾"},
    {"a list: 径自", "径自 径流 径取 径行", "逕自 逕流 逕取 逕行"},
    {"a list: 扇风", "呼扇 扇风 扇火 扇动", "呼搧 搧風 搧火 扇動"},
    {"捍格", "捍格", "捍格"},
    {"被发送到", "消息被发送到服务器", "消息被發送到服務器"},
    {"被发送到网络", "数据被发送到网络", "數據被發送到網絡"},
    {"被发送到主机", "请求被发送到远程主机", "請求被發送到遠程主機"},
};

// The columns simplified and traditional, and a row for each sentence.
inline void addModernSentenceRows()
{
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("traditional");
    for (const ModernSentence& s : kModernSentences)
        QTest::newRow(s.name) << QString::fromUtf8(s.simplified) << QString::fromUtf8(s.traditional);
}

} // namespace testtext
