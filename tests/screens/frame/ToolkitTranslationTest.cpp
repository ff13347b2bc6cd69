/*
 * Installs the toolkit's Czech translation and checks that the console's standard context menu
 * shows Czech action names. The fixture's TearDown uninstalls and deletes the translator a test
 * installed before the base teardown runs, so later tests get untranslated toolkit text.
 */
#include "FrameFixture.h"

#include "identity/ToolkitTranslation.h"

#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace frametest {
namespace {

class ToolkitTranslationTest : public FrameFixture {
protected:
    void TearDown() override
    {
        // install may have returned null, and only an installed translator is removed; deleting
        // null does nothing.
        if (translation_)
            QCoreApplication::removeTranslator(translation_);
        delete translation_;
        FrameFixture::TearDown();
    }

    QTranslator* translation_ = nullptr;
};

// The menu the system shows on a right click into the console is the toolkit's own: Czech once
// its translation is installed.
TEST_F(ToolkitTranslationTest, TheConsolesContextMenuIsCzech)
{
    translation_ = identity::ToolkitTranslation::install();
    // A null translator means no translation file was found in the listed folders, so the test is
    // skipped.
    if (!translation_)
        GTEST_SKIP() << "qtbase_cs.qm (Debian package qt6-translations-l10n) is in none of "
                     << identity::ToolkitTranslation::folders().join(QStringLiteral(", ")).toStdString();
    navigator_->show(Screen::Game);
    auto* console = child<QLineEdit>(Screen::Game, "Text1");
    ASSERT_NE(console, nullptr);
    const std::unique_ptr<QMenu> menu(console->createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            actions << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(actions.contains(QStringLiteral("Vložit")))
        << actions.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("Vybrat vše")))
        << actions.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(actions.contains(QStringLiteral("Paste")));
}

}  // namespace
}  // namespace frametest
