#pragma once
// The sessions of the open projects: one tProjectSession per project whose node is unlocked, made
// when the project is opened and dropped when it is closed or deleted. Each session gets its own
// question object (the main window's dialogs), so a question always knows its project.

#include "project/u_projectsession.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class TfrmContainer;

class TProjectSessions
{
public:
    using tQuestionsFactory = std::function<std::unique_ptr<IProjectQuestions>(tProjectSession&)>;

    TProjectSessions(TfrmContainer& _store, tQuestionsFactory _questions);
    // The pump of every session, open now or later (tProjectSession::SetPump).
    void SetPump(std::function<void()> _pump);
    ~TProjectSessions();
    TProjectSessions(const TProjectSessions&) = delete;
    TProjectSessions& operator=(const TProjectSessions&) = delete;

    // The session of project _name, made when there is none yet.
    tProjectSession& Open(const QString& _name);
    // Null when the project has no session (not open).
    tProjectSession* Find(const QString& _name) const;
    // The one open step: the session of _name opens the project as _user. A session made for it
    // goes again when the opening fails, so only open projects have one.
    tOpenResult OpenProject(const QString& _name, const QString& _user, const QString& _password);
    // Saves project _name through its session (one for this call when it has none).
    tSaveResult Save(const QString& _name, bool _overwrite = false);
    // The user storages of project _name held for unsaved edits back as saved (the same way).
    tHeldStoragesResult RestoreHeldStorages(const QString& _name);
    IProjectQuestions* Questions(const QString& _name) const;
    // Closes the connection without questions and forgets the session. A session whose operation
    // is still running is kept (its operation is on the stack); the result is then false.
    bool Drop(const QString& _name);
    // Drops every session whose project is not in _keep.
    void DropAllBut(const QStringList& _keep);
    bool IsConnected(const QString& _name) const;
    // An operation of any session is running.
    bool AnyBusy() const;
    QStringList Names() const { return m_sessions.keys(); }

private:
    struct tEntry
    {
        std::unique_ptr<IProjectQuestions> Questions;
        std::unique_ptr<tProjectSession> Session;
    };
    TfrmContainer& m_store;
    tQuestionsFactory m_questions;
    std::function<void()> m_pump;
    QHash<QString, std::shared_ptr<tEntry>> m_sessions;
};
