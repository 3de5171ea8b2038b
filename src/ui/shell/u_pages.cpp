#include "shell/u_pages.h"

#include <QtGlobal>

namespace {
const tPageDef kPages[] = {
    {0, "TfrmDeviceMain", QT_TRID_NOOP("frmMain.IDS_22"), -1},
    {1, "TfrmStart", QT_TRID_NOOP("frmMain.strcMenuL1Start"), -1},
    {2, "TfrmWizard", QT_TRID_NOOP("frmMain.strcMenuL1_1Wizard"), -1},
    {100, "TfrmOperationmode", QT_TRID_NOOP("frmMain.strcMenuL2_1Operationmode"), -1},
    {101, "TfrmOperationmode", QT_TRID_NOOP("frmMain.strcMenuL2_1Operationmode"), -1},
    {102, "TfrmNetwork", QT_TRID_NOOP("frmMain.strcMenuL2_2Interfaces"), 1},
    {103, "TfrmNAT_SNAT", QT_TRID_NOOP("frmMain.strcMenuL2_3_1SNAT"), -1},
    {1031, "TfrmNAT_SNAT", QT_TRID_NOOP("frmMain.strcMenuL2_3_1SNAT"), -1},
    {104, "Tfrm_OpenNetlist", QT_TRID_NOOP("frmMain.strcMenuL2_4Packetfilter"), 1},
    {105, "TfrmStaticroutes", QT_TRID_NOOP("frmMain.strcMenuL2_5Routes"), -1},
    {106, "TfrmDeviceinfo", QT_TRID_NOOP("frmMain.strcMenuL2_6System"), -1},
    {200, "TfrmDiagDevice", QT_TRID_NOOP("frmMain.strcMenuL3_Diagnosis"), 0},
    {201, "TfrmDiagMessages", QT_TRID_NOOP("frmMain.strcMenuL3_1Logging"), 0},
    {1032, "TfrmNAT_SimpleNAT", QT_TRID_NOOP("frmMain.strcMenuL2_3_2SimpleNAT"), -1},
    {1033, "TfrmNAT_NetworkNAT", QT_TRID_NOOP("frmMain.strcMenuL2_3_3NetNAT"), -1},
    {1034, "TfrmNAT_DNAT", QT_TRID_NOOP("frmMain.strcMenuL2_3_4DNAT"), -1},
    {1041, "TfrmPacketfilterMain", QT_TRID_NOOP("frmMain.strcMenuL2_4_1PacketfilterSettings"), -1},
    {1042, "TfrmPacketfilter", QT_TRID_NOOP("frmMain.strcMenuL2_4_2PacketfilterRules"), -1},
    {1061, "TfrmAccess", QT_TRID_NOOP("frmMain.strcMenuL2_6_1Access"), -1},
    {1062, "TfrmTime", QT_TRID_NOOP("frmMain.strcMenuL2_6_2Time"), -1},
    {1064, "TfrmSyslog", QT_TRID_NOOP("frmMain.strcMenuL2_6_4Syslog"), -1},
    {1065, "TfrmNetlist", QT_TRID_NOOP("frmMain.strcMenuL2_6_5NetCap"), -1},
};
} // namespace

const tPageDef* FindPage(int _menuId)
{
    for (const tPageDef& p : kPages)
        if (p.MenuId == _menuId)
            return &p;
    return nullptr;
}
