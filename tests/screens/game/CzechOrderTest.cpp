#include "screens/game/CzechOrder.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

// Where the keys come from ICU itself, they must order names exactly as the toolkit's Czech
// collator that ignores case does: the letters Czech sorts its own way, accents, case, digits,
// punctuation and spaces, text that needs normalizing, and keys long enough to need more room.
TEST(CzechOrder, OrdersAsTheToolkitsCzechCollatorIgnoringCase)
{
#ifndef TALVENKA_ICU_COLLATION
    GTEST_SKIP() << "the keys are the toolkit's own collator's here";
#endif
    const QString longHan = QString(QStringLiteral("漢字")).repeated(100);
    // Split at "|", which no name here holds.
    QStringList names
        = QString::fromUtf16(
              u"chata|CHATA|Chata|cHata|c h|c-h|cesta|čepice|Čech|hora|Hrad|hřib|ch|h|c|č|i|í|y|ý|Ý|"
              u"rak|Řeka|řeka|ryba|sova|šachy|Šach|tma|ťuk|zebra|žába|Žába|a|á|A|Á|ab|áb|ďábel|dábel|"
              u"ňadra|nadra|ůl|úl|ul|Úl|a1.tlv|a10.tlv|a2.tlv|a 2.tlv|a-2.tlv|a_2.tlv|a.2.tlv|"
              u"(a).tlv|a!|#1| a|a |\uFFFDeky.tlv|Reky.tlv|\uFFFD\uFFFD.tlv|e\u0301|é|E\u0301|ë|ß|ss|"
              u"æ|ae|жаба|Жаба|λ|漢|\u00A0a|a\u0323\u0301|a\u0301\u0323|\u1E0B\u0323|\u1E0D\u0307|"
              u"seznam-velmi-dlouhy-1.tlv|seznam-velmi-dlouhy-2.tlv|Seznam-velmi-dlouhy-1.TLV")
              .split(u'|');
    names << QString::fromUcs4(U"\U0001F600.tlv") << longHan + "a" << longHan + "b" << longHan + "A";
    // A crowd beyond a screenful, of the pieces that are hardest to order.
    const QStringList pieces = {"ch", "c", "č", "h", "Ch", "ř", "r", "á", "a", "A", " ", "-", "1"};
    for (const QString& first : pieces) {
        for (const QString& second : pieces) {
            for (const QString& third : pieces)
                names << first + second + third + ".tlv";
        }
    }
    QCollator czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    const auto shown = [&](const std::vector<std::size_t>& list) {
        QStringList text;
        for (const std::size_t number : list)
            text << names[static_cast<qsizetype>(number)].left(30);
        return text.join(" | ").toStdString();
    };
    // The places in the orders a list looks at them: from the top; its last row first, as the
    // toolkit does for the rows' size, then from the top; from the bottom.
    std::vector<std::size_t> fromTheTop(static_cast<std::size_t>(names.size()));
    std::iota(fromTheTop.begin(), fromTheTop.end(), std::size_t {0});
    std::vector<std::size_t> lastFirst = fromTheTop;
    std::rotate(lastFirst.begin(), lastFirst.end() - 1, lastFirst.end());
    std::vector<std::size_t> fromTheBottom(fromTheTop.rbegin(), fromTheTop.rend());
    // Both ways of breaking ties: keys that part names the collator holds alike, or the reverse,
    // show in one of them.
    const std::vector<std::function<bool(std::size_t, std::size_t)>> tieBreaks
        = {std::less<std::size_t>(), std::greater<std::size_t>()};
    for (const auto& before : tieBreaks) {
        std::vector<std::size_t> expected = fromTheTop;
        std::sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
            const int byCollator
                = czech.compare(names[static_cast<qsizetype>(a)], names[static_cast<qsizetype>(b)]);
            return byCollator != 0 ? byCollator < 0 : before(a, b);
        });
        for (const auto* places : {&fromTheTop, &lastFirst, &fromTheBottom}) {
            play::CzechOrder order(before);
            for (const QString& name : names)
                order.add(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()),
                                              static_cast<std::size_t>(name.size())));
            std::vector<std::size_t> got(expected.size());
            for (const std::size_t place : *places)
                got[place] = order.at(place);
            EXPECT_EQ(got, expected) << "places read from " << places->front() << "\n  got: " << shown(got)
                                     << "\n  expected: " << shown(expected);
        }
    }
}

}  // namespace
