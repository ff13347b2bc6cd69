#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace common {

// The core's texts as the screens show them. A secret may be the player's own line of many
// megabytes, so both work at memory speed: a text is compared before it is converted, and
// converted only when it changed.
class CoreText {
public:
    static bool same(QStringView shown, std::u32string_view text);
    static QString toQString(std::u32string_view text);
    // Back to the core's text. Unlike QString's own conversion it keeps a lone surrogate, by
    // which a file name holds a byte that is not text (game::Utf8::decodeName).
    static std::u32string toCore(QStringView text);
    // Makes `shown` the text, rewriting in place only the blocks that differ (the whole when the
    // lengths differ); whether anything changed. In place only while nothing else shares `shown`.
    static bool update(QString& shown, std::u32string_view text);

    // Gives the label the core's text if it differs from what it shows. The label lets go of its
    // text while it is changed, so a huge text is neither copied nor held twice; whatever else
    // shares it must let go first.
    template <typename Label> static void show(Label& label, std::u32string_view text)
    {
        if (same(label.text(), text))
            return;
        QString shown = label.text();
        label.setText(QString());
        update(shown, text);
        label.setText(shown);
    }
};

}  // namespace common
