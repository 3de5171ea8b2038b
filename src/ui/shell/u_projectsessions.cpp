/*
 * Keeps one session, with its own question object, per open project in a hash keyed by project
 * name, and routes save and storage-restore calls to them. Open creates a session on demand,
 * OpenProject removes one it created when the open fails, and Drop closes the connection before
 * forgetting the session, refusing while the session is busy. The pump is stored and handed both
 * to the sessions that exist now and to each one made later.
 */
#include "shell/u_projectsessions.h"

TProjectSessions::TProjectSessions(TfrmContainer& _store, tQuestionsFactory _questions)
    : m_store(_store), m_questions(std::move(_questions))
{}

// keys() is a copy, so Drop may remove entries while the loop runs; a busy session is refused by
// Drop and is freed only with the hash.
TProjectSessions::~TProjectSessions()
{
    // The connections close with their projects; the store may outlive the window.
    for (const QString& name : m_sessions.keys())
        Drop(name);
}

void TProjectSessions::SetPump(std::function<void()> _pump)
{
    m_pump = std::move(_pump);
    for (const auto& e : m_sessions)
        e->Session->SetPump(m_pump);
}

tProjectSession& TProjectSessions::Open(const QString& _name)
{
    if (tProjectSession* s = Find(_name))
        return *s;
    auto entry = std::make_shared<tEntry>();
    entry->Session = std::make_unique<tProjectSession>(m_store, _name, nullptr);
    // The factory needs the finished session, so it runs after the session is made; without a
    // factory, Questions stays null and the session is given null.
    if (m_questions)
        entry->Questions = m_questions(*entry->Session);
    entry->Session->SetQuestions(entry->Questions.get());
    entry->Session->SetPump(m_pump);
    m_sessions.insert(_name, entry);
    return *entry->Session;
}

tProjectSession* TProjectSessions::Find(const QString& _name) const
{
    const auto it = m_sessions.constFind(_name);
    return it == m_sessions.cend() ? nullptr : it.value()->Session.get();
}

tOpenResult TProjectSessions::OpenProject(const QString& _name, const QString& _user,
                                          const QString& _password)
{
    // Records whether this call creates the session, so a failed open drops only a session it made
    // itself and leaves one that was already open alone.
    const bool made = !Find(_name);
    const tOpenResult r = Open(_name).Open(_user, _password);
    if (r != tOpenResult::Opened && made)
        Drop(_name);
    return r;
}

tSaveResult TProjectSessions::Save(const QString& _name, bool _overwrite)
{
    if (tProjectSession* s = Find(_name))
        return s->Save(_overwrite);
    // With no open session, a temporary one exists for this call only and is destroyed on return.
    return tProjectSession(m_store, _name, nullptr).Save(_overwrite);
}

tHeldStoragesResult TProjectSessions::RestoreHeldStorages(const QString& _name)
{
    if (tProjectSession* s = Find(_name))
        return s->RestoreHeldStorages();
    return tProjectSession(m_store, _name, nullptr).RestoreHeldStorages();
}

IProjectQuestions* TProjectSessions::Questions(const QString& _name) const
{
    const auto it = m_sessions.constFind(_name);
    return it == m_sessions.cend() ? nullptr : it.value()->Questions.get();
}

bool TProjectSessions::Drop(const QString& _name)
{
    tProjectSession* s = Find(_name);
    if (!s)
        return true;
    // A Busy close keeps the entry; any other close result removes it.
    if (s->CloseConnection() == tCloseResult::Busy)
        return false;
    m_sessions.remove(_name);
    return true;
}

void TProjectSessions::DropAllBut(const QStringList& _keep)
{
    for (const QString& name : m_sessions.keys())
        if (!_keep.contains(name))
            Drop(name);
}

bool TProjectSessions::IsConnected(const QString& _name) const
{
    const tProjectSession* s = Find(_name);
    return s && s->IsConnected();
}

bool TProjectSessions::AnyBusy() const
{
    for (const auto& e : m_sessions)
        if (e->Session->IsBusy())
            return true;
    return false;
}
