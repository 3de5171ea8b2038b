#pragma once
// Assembles one reply of the device's command line from the chunks the shell delivers.
// Pure: no network, no timers; the session feeds it and reads the fields when it completes.
//
// A reply is complete only when its last line (the text after the final line break) is the
// prompt: it contains "# ". Output lines that contain "# " are ordinary output. A password
// prompt ("password:" / "passwd:") completes a reply likewise only in the last line, and
// "Welcome" completes one only while the session waits for the login banner.

#include <QString>
#include <QStringList>

class tReplyAssembler
{
public:
    // Starts a new reply for _command (the line as sent, with its CR; empty for none). Clears
    // every reply field and the collected text.
    void Begin(const QString& _command);
    // Clears the reply fields and the collected text, keeps LastCommand.
    void Clear();
    // While set, a text holding "Welcome" completes the reply (the login banner).
    void SetBannerWait(bool _on);
    bool BannerWait() const { return m_bannerWait; }

    // One receive event. The erase sequence removes the character before it, bell characters
    // are dropped; then completion is judged on the whole collected text.
    void Feed(const QString& _chunk);

    bool IsComplete() const { return m_complete; }
    // The collected text as the device sent it, after erase and bell handling.
    const QString& Collected() const { return m_raw; }
    // The text after the final line break (CR or LF), or all of it when there is none.
    static QString LastLineOf(const QString& _text);
    // True when _line has the shape of a prompt: it contains "# ", does not begin with blank
    // space and holds no double quote (configuration output does either or both).
    static bool IsPromptLine(const QString& _line);
    static bool IsPasswordPrompt(const QString& _line);

    QString LastCommand;
    // The collected text; once complete, the prompt line (or the whole text for a banner or a
    // password prompt).
    QString LastReturn;
    QString LastError;
    QString PromptLine;
    QStringList LastResponse;
    bool LastReturnValid = false;

private:
    void Evaluate();

    QString m_raw;
    int m_eraseFrom = 0; // where the last erase joined the text; no sequence is searched before it
    bool m_complete = false;
    bool m_bannerWait = false;
};
