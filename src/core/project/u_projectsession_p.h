#pragma once
// Internal to the project session's files.

#include "project/u_projectsession.h"

// "Step", the caption of an operation's progress steps.
inline QString SessionStepText()
{
    //% "Step"
    return qtTrId("ProjectSession.IDS_1");
}

// Held for the duration of one operation: the session is busy, the connection tells the periodic
// readers (ConnectInProgress) to keep away, and its waits run the session's pump.
class tProjectSession::tGate
{
public:
    tGate(tProjectSession& _s, tContainer* _c);
    ~tGate();
    tGate(const tGate&) = delete;
    tGate& operator=(const tGate&) = delete;

private:
    tProjectSession& m_s;
    tContainer* m_c;
    bool m_wasInProgress = false;
    std::function<void()> m_oldPump;
};
