#pragma once

#include "gamewindow/dialogs/TMessageDialogButton.h"

#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace skillwheel {

// What the wheel page's question asks, read back when the player answers.
enum ESkillWheelQuestion : int {
    NoQuestion = 0,
    ClosingQuestion = 1,
    PresetsAdjustedNotice = 2,
    SwitchingPresetQuestion = 3,
    DeletingPresetQuestion = 4,
    InvalidWheelNotice = 5,
    PresetRefusedNotice = 6,
};

// The wheel page's one question dialog, shared by the page and its presets,
// with the purpose of the question it shows. It closes itself on any button.
class TSkillWheelQuestionDialog {
public:
    TSkillWheelQuestionDialog(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    ~TSkillWheelQuestionDialog();

    dravo::gamewindow::TMessageDialogController &dialog() const { return *m_pDialog; }
    ESkillWheelQuestion purpose() const { return m_Purpose; }

    void ask(ESkillWheelQuestion purpose, const QString &caption, const QString &message,
        const dravo::gamewindow::TMessageDialogButtons &buttons);
    // The purpose of the question being answered, which is no longer open then.
    ESkillWheelQuestion takePurpose();
    // Closes the dialog and forgets its question.
    void reset();

private:
    std::unique_ptr<dravo::gamewindow::TMessageDialogController> m_pDialog;
    ESkillWheelQuestion m_Purpose = NoQuestion;
};

} // namespace skillwheel
