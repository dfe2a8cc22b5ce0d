#pragma once

#include "chat/channel/TChatEntry.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace dravo::chat {

// The tutorial's mark over one link of a console row, as the view draws it.
class TChatTutorialMarkerRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID CONSTANT)
    Q_PROPERTY(int startIndex READ startIndex CONSTANT)
    Q_PROPERTY(int length READ length CONSTANT)

public:
    TChatTutorialMarkerRenderInfo(int tutorialMarkerID, int startIndex, int length)
        : m_TutorialMarkerID(tutorialMarkerID)
        , m_StartIndex(startIndex)
        , m_Length(length)
    {
    }

    int tutorialMarkerID() const { return m_TutorialMarkerID; }
    int startIndex() const { return m_StartIndex; }
    int length() const { return m_Length; }

private:
    int m_TutorialMarkerID;
    int m_StartIndex;
    int m_Length;
};

// Releases a marker later, so that a view still holding it from the last
// query never sees it vanish under its feet.
struct TDeleteLater {
    void operator()(QObject *pObject) const
    {
        if (pObject != nullptr)
            pObject->deleteLater();
    }
};

// One row of a console output: an entry of the channel as the view shows it.
struct TChatEntryRenderInfo {
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;
    int plainLength = 0;
    TChatEntryID entryId = 0;
    // The message is too long to be shown whole: the row shows its start and
    // an ellipsis, and a selection that takes in the ellipsis copies the rest.
    bool shortened = false;
    // (-1, -1) until the view asks for it.
    QSize sizeHint { -1, -1 };
    // Made on the first query and kept until the row or the marker changes.
    std::unique_ptr<TChatTutorialMarkerRenderInfo, TDeleteLater> pTutorialMarker;
    bool tutorialMarkerLookedUp = false;
};

} // namespace dravo::chat
