// kxctl analyze: the findings of the rule analysis over both packet-filter directions of the
// project's own configuration.
#include "analysis/u_analysistexts.h"
#include "project/u_container_record.h"
#include "u_kxctl.h"

#include <QJsonArray>

int tKxCtl::CmdAnalyze()
{
    const QString name = m_args.Args.at(0);
    // Opened without _damagedToo, so a project whose configuration could not be read fails here,
    // before its rules are analysed.
    const std::shared_ptr<tContainer> c = Open(name);
    if (!c)
        return Failed();
    struct tDirection
    {
        const char* Key;
        const char* Shown;
        const tPFRules* Rules;
    };
    const tPF& pf = c->Settings.System.Packetfilter;
    // WAN > LAN comes first, so its findings precede those of LAN > WAN in both the plain and the
    // --json output.
    const tDirection directions[] = {{"wan-lan", "WAN > LAN", &pf.WAN2LAN},
                                     {"lan-wan", "LAN > WAN", &pf.LAN2WAN}};
    QJsonArray findings;
    for (const tDirection& d : directions) {
        const tRuleAnalysis a = AnalyseRules(*d.Rules);
        // r counts from zero, but rules are shown counting from one: the third rule prints as rule
        // 3.
        for (int r = 0; r < a.Rules.size(); ++r) {
            const tRuleFinding& f = a.Rules.at(r);
            if (!f.IsFinding())
                continue;
            const QStringList texts = FindingTexts(f);
            for (const QString& t : texts)
                //% "%1 rule %2: %3"
                Out(qtTrId("RuleAnalysis.IDS_41").arg(S(d.Shown), QString::number(r + 1), t));
            QJsonObject o;
            o.insert(S("direction"), S(d.Key));
            o.insert(S("rule"), r + 1);
            o.insert(S("class"), RuleClassKey(f.Class));
            QJsonArray causes;
            // Causes are zero-based rule positions too, shifted like r so they name the printed
            // rule numbers: index 0 becomes 1.
            for (int p : f.Causes)
                causes.append(p + 1);
            o.insert(S("causes"), causes);
            o.insert(S("by_mode"), f.ByMode);
            o.insert(S("always_open"), f.AlwaysOpen);
            o.insert(S("texts"), QJsonArray::fromStringList(texts));
            findings.append(o);
        }
    }
    // Told on the error channel, so the plain output stays empty when there are no findings.
    if (findings.isEmpty())
        //% "No findings in the packet filter of %1."
        Err(qtTrId("RuleAnalysis.IDS_42").arg(name));
    Json().insert(S("project"), name);
    Json().insert(S("findings"), findings);
    // Any finding gives cExitDifferent, so a script can test the exit code alone.
    return findings.isEmpty() ? cExitOk : cExitDifferent;
}
