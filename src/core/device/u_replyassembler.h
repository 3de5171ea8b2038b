#pragma once
// Assembles one reply of the device's command line from the chunks the shell delivers.
// Pure: no network, no timers; the session feeds it and reads the fields when it completes.
//
// A reply is complete only when its last line (the text after the final line break) is the
// prompt: it contains "# ". Output lines that contain "# " are ordinary output. A password
// prompt ("password:" / "passwd:") completes a reply likewise only in the last line, and
// "Welcome" completes one only while the session waits for the login banner.
//
// A command's reply starts with its echo: the command as typed ("^C" for Ctrl-C) followed by a
// line break, at the start of the collected text or right after a prompt. Text before the echo is
// a late reply to an earlier command and is no part of this one; without the echo the reply never
// completes, so a stale prompt cannot answer the next command. A masked send (a password) is not
// echoed and has no such rule; nothing is cut from its reply.

#include <QString>
#include <QStringList>

class tReplyAssembler
{
public:
    // Starts a new reply for _command (the line as sent, with its CR; empty for none). Clears
    // every reply field and the collected text. Without _echoed the reply needs no echo.
    void Begin(const QString& _command, bool _echoed = true);
    // Clears the reply fields and the collected text, keeps LastCommand.
    void Clear();
    // While set, a text holding "Welcome" completes the reply (the login banner).
    void SetBannerWait(bool _on);
    bool BannerWait() const { return m_bannerWait; }

    // One receive event. The erase sequence removes the character before it, bell characters
    // are dropped; then completion is judged on the whole collected text.
    void Feed(const QString& _chunk);
    // The same for Latin-1 bytes as read.
    void Feed(QLatin1StringView _chunk);

    bool IsComplete() const { return m_complete; }
    // The collected text as the device sent it, after erase and bell handling.
    const QString& Collected() const { return m_raw; }
    // Text that arrived before the echo of the command: a late reply to an earlier one.
    QString Stale() const { return m_raw.left(m_echoAt < 0 ? 0 : m_echoAt); }
    // The text after the final line break (CR or LF), or all of it when there is none.
    static QString LastLineOf(const QString& _text);
    // True when _line has the shape of a prompt: it contains "# ", does not begin with blank
    // space and holds no double quote (configuration output does either or both).
    static bool IsPromptLine(const QString& _line);
    static bool IsPasswordPrompt(const QString& _line);
    // A prompt of configuration mode or one of its blocks ("(config)# ", "(config-syslog)# "),
    // where the device answers a line with nothing but errors or password questions.
    static bool IsConfigPrompt(const QString& _line);
    // The reply must begin with the echo of its line (false: a masked line, not echoed).
    bool Echoed() const { return m_echoRule; }
    // _text split at CR LF, LF and CR.
    static QStringList SplitLines(QStringView _text);

    QString LastCommand;
    // The collected text; once complete, the prompt line (or the whole text for a banner or a
    // password prompt).
    QString LastReturn;
    QString LastError;
    QString PromptLine;
    QStringList LastResponse;
    bool LastReturnValid = false;

private:
    // Before a chunk is added: where the erase search begins. After: erases, then Evaluate.
    int BeforeAppend();
    void Appended(int _from);
    void Evaluate();
    // Where the echo of LastCommand begins in the collected text; -1 while it has not arrived.
    int FindEcho();

    QString m_raw;
    int m_eraseFrom = 0; // where the last erase joined the text; no sequence is searched before it
    bool m_complete = false;
    bool m_bannerWait = false;
    QString m_echo; // the echo text to expect; empty with m_echoRule for a bare CR
    bool m_echoRule = false;
    int m_echoAt = -1;        // found echo, kept until an erase reaches back into it
    int m_echoEnd = -1;       // just after the echo text (its line break follows)
    int m_echoSearchFrom = 0; // no echo begins before this; the search goes on from here
};
