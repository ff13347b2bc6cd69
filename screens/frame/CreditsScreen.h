#pragma once

#include <QWidget>

namespace frame {

// Form5: who made the game and how to reach him, with the link that writes the questionnaire.
class CreditsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CreditsScreen(QWidget* parent = nullptr);

signals:
    void okClicked();
    void questionnaireRequested();  // a click on "dotazník"

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addTexts();
    void addQuestionnaireLink();
    void fitInvitation();
    void addDrawing();
};

}  // namespace frame
