#pragma once
// The status-bar line of a demo run: which project to open, its password and where the simulated
// device answers. Follows the display language.

#include <QLabel>

enum class tDemoResult;

// The message for a demo that could not be started (_dataDir: the demo data folder).
QString DemoFailureText(tDemoResult _result, const QString& _dataDir);

class TDemoHint : public QLabel
{
    Q_OBJECT
public:
    TDemoHint(int _port, QWidget* _parent = nullptr);

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Retranslate();
    int m_port;
};
