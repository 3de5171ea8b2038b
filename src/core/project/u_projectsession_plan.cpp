// The project session's read-only views of an area: its full lines in either copy and the diff
// between them. They run the area writers on the records as they are (the writers are const), so
// neither copy nor any status flag changes.
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "settings/u_linediff.h"
#include "store/u_container.h"

QStringList tProjectSession::AreaLines(const QString& _area, tCopy _which) const
{
    QStringList lines;
    const std::shared_ptr<tContainer> c = Find();
    const tChangeArea* area = FindChangeArea(_area);
    if (!c || !area)
        return lines;
    area->WriteToList(_which == tCopy::Project ? c->Settings.System : c->OnlineSettings.System, lines);
    return lines;
}

QString tProjectSession::AreaDiff(const QString& _area, const QString& _deviceLabel,
                                  const QString& _projectLabel) const
{
    return UnifiedDiff(AreaLines(_area, tCopy::Device), AreaLines(_area, tCopy::Project), _deviceLabel,
                       _projectLabel);
}
