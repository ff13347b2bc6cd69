#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The core's texts as the screens show them. A secret may be the player's own line of many
// megabytes, so a change the core reports is converted only where it lies.
namespace common::CoreText {

QString toQString(std::u32string_view text);
// Makes `shown` the text within the room it already holds (QString::reserve) where that is
// enough and nothing else shares it: room taken before a change cannot run out after it. Else
// the text is converted anew.
void assign(QString& shown, std::u32string_view text);
// Back to the core's text. Unlike QString's own conversion it keeps a lone surrogate, by
// which a file name holds a byte that is not text (files::Utf8::decodeName).
std::u32string toCore(QStringView text);
// Makes `shown` the text again after the characters at `places` changed, rewriting only those
// in place. Where the lengths part (a character beyond the basic plane takes two units) the
// whole is converted anew. In place only while nothing else shares `shown`.
void update(QString& shown, std::u32string_view text, std::span<const std::uint32_t> places);

}  // namespace common::CoreText
