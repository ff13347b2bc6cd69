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

    // Gives the label the core's text if it differs from what it shows. The old text is let go
    // before the new one is made, so a huge text is never held twice.
    template <typename Label> static void show(Label& label, std::u32string_view text)
    {
        if (same(label.text(), text))
            return;
        label.setText(QString());
        label.setText(toQString(text));
    }
};

}  // namespace common
