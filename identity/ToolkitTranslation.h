#pragma once

#include <QStringList>

class QTranslator;

namespace identity {

// The toolkit's own texts (the context menus of text boxes and scroll bars, the standard
// dialogs' buttons) in Czech, as every other text the player reads.
namespace ToolkitTranslation {

// Where the translation is looked for, in this order: `translations` beside the program, as
// the Windows installer ships it, then the toolkit's own folder, as Linux installs it.
QStringList folders();

// Installs the translation into the running application, which owns it; nothing where it is
// not installed, and the toolkit's texts stay English.
QTranslator* install();

}  // namespace ToolkitTranslation

}  // namespace identity
