#pragma once
// The device simulator's command line in this process, for tests that type lines into it as the
// session does: its state in a temporary folder, made afresh for every test.

#include "cli_engine.h"
#include "device/u_replyassembler.h"
#include "sim_state.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kxtest {

class tSimDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // One exchange as the session makes it: the line in Latin-1, the reply read as Latin-1.
    static tReplyAssembler Send(CliEngine& _e, const QString& _cmd);

    QTemporaryDir m_dir;
    std::unique_ptr<SimState> m_state;
};

} // namespace kxtest
