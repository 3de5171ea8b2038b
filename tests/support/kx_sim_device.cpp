/*
 * Makes a fresh SimState in each test's temporary folder and sends a single command line through a
 * CliEngine, collecting the reply with a tReplyAssembler.
 */
#include "kx_sim_device.h"

#include "io/u_textfile.h"

namespace kxtest {

void tSimDeviceTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_state = std::make_unique<SimState>(m_dir.path());
    QString err;
    ASSERT_TRUE(m_state->Init(err)) << err.toStdString();
}

tReplyAssembler tSimDeviceTest::Send(CliEngine& _e, const QString& _cmd)
{
    tReplyAssembler a;
    const QString line = _cmd + QLatin1Char('\r');
    QByteArray bytes;
    EXPECT_TRUE(ToLatin1Bytes(line, bytes));
    // Begin gets the sent line before Feed gets the engine's reply; if ToLatin1Bytes fails, the
    // expectation records it but the exchange still runs.
    a.Begin(line);
    a.Feed(QString::fromLatin1(_e.Feed(bytes)));
    return a;
}

} // namespace kxtest
