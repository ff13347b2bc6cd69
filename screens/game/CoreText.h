#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace gamescreen {

// The core's texts as the screen shows them. A secret may be the player's own line of many
// megabytes, so both work at memory speed: a text is compared before it is converted, and
// converted only when it changed.
class CoreText {
public:
    static bool same(QStringView shown, std::u32string_view text);
    static QString toQString(std::u32string_view text);
};

}  // namespace gamescreen
