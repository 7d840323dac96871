/*
 * Turns the figures of an exploration into what its window displays: a chart window, list entries,
 * table rows and a progress text. DrawExploreView lets ChartsOf pick the chart data and the title,
 * then gives the chart window a builder that makes a chart from that data and fits it to the view.
 * Strategies and trajectory steps travel as plain indices into the discoveries and their boxes, so
 * an entry's position in a list is also the index the drawing functions take. Nothing is kept here
 * between calls.
 */
#include "planning/window/explore_views.h"

#include <QAbstractBarSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "common/charts/ui/chart_window.h"
#include "common/ui/data_table.h"
#include "planning/engine/result_labels.h"
#include "planning/headless/explore_chart_drawing.h"
#include "planning/headless/ui/explore_chart_builder.h"

namespace workbench {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A chart fitted to the dialog's view: small fonts and margins, and a title short
// enough to read whole (the saved pictures keep their full titles).
void FitToView(QChart& chart, const QString& title) {
    // One font object serves the whole chart: bold at 11 pixels for the title, then reset to
    // regular at 10 for the axes and the legend, so the order of these steps matters.
    QFont font = chart.titleFont();
    font.setPixelSize(11);
    font.setBold(true);
    chart.setTitleFont(font);
    chart.setTitle(title);
    font.setBold(false);
    font.setPixelSize(10);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
        // What an axis title explains in brackets the help says.
        const QString text = axis->titleText();
        // A title without " (" stays whole: indexOf then gives -1, and left() returns the entire
        // string for a negative length.
        axis->setTitleText(text.left(text.indexOf(" (")));
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            values->setLabelFormat("%g");
            // An axis with up to 7 ticks keeps them; from 8 on it drops to 6, so that the small
            // labels do not crowd.
            if (values->tickCount() > 7)
                values->setTickCount(6);
        }
    }
    chart.legend()->setFont(font);
    for (QAbstractSeries* s : chart.series()) {
        // So does what a legend entry explains in brackets: the entries fit one line.
        s->setName(s->name().left(s->name().indexOf(" (")));
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
            bars->setLabelsPrecision(3);
    }
    chart.setMargins(QMargins(2, 2, 2, 2));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
}

// Rounds up, so the estimate does not promise too little: 59.2 seconds gives "about 60 s left" and
// 61 seconds "about 2 min left". Zero or less still reads as 1 second.
QString TimeLeft(double seconds) {
    if (seconds < 60)
        return QString("about %1 s left").arg(std::max(1, static_cast<int>(std::ceil(seconds))));
    return QString("about %1 min left").arg(static_cast<int>(std::ceil(seconds / 60)));
}

// The charts of the view chosen, and its title (what there is to see when nothing is
// drawn).
QString ChartsOf(const ExploreFigures* figures, const ExploreJobOutcome* outcome,
                 const ExploreViewChoice& c, ExploreChartSet& set) {
    // Has to come first, since everything below dereferences the figures.
    if (!figures)
        return "Run the exploration, or open a saved one, to see its results";
    // The plain results need no ranking, so that view alone is still drawn for an unranked
    // exploration.
    if (c.view != kResults && figures->ranking.empty())
        return "Not ranked: " + Q(figures->unranked);
    const ExploreFigures& f = *figures;
    const QString futures = QString::number(f.samples) + " futures";
    const std::size_t j = c.strategy;
    const QString strategy = j < f.strategies.size() ? Q(f.strategies[j]) : QString();
    // The strategy index may lie beyond the discoveries; the two views that read a discovery check
    // this before using it.
    const bool shown = j < f.discoveries.size();
    if (c.view == kResults) {
        AddResultChart(set, f, {}, c.result);
        return Q(engine::ResultTitle(c.result)) + " over " + futures;
    }
    if (c.view == kFirstPlaces) {
        AddFirstPlacesChart(set, f, {});
        return "Share of " + futures + " where each strategy ranks first";
    }
    if (c.view == kTradeOff && shown) {
        AddTradeOffChart(set, f, {}, j, c.step);
        return "Where " + strategy + " ranks first: coverage against density";
    }
    // The samples live in the outcome of a run, not in the figures, so without an outcome the view
    // falls through to the message below.
    if (c.view == kSamplesAndBox && shown && outcome) {
        AddBoxChart(set, outcome->part, outcome->boxes, {}, j, c.step, c.axes);
        return "Box " + QString::number(c.step) + " of " + strategy + " over the " + futures;
    }
    if (c.view == kSamplesAndBox)
        return "A saved exploration keeps its boxes (the table below), not its samples";
    return {};
}

}  // namespace

charts::ChartWindow* DrawExploreView(const ExploreFigures* figures,
                                     const ExploreJobOutcome* outcome,
                                     const ExploreViewChoice& choice,
                                     const std::function<void(double, double)>& onPoint,
                                     QWidget* parent) {
    ExploreChartSet set;
    const QString title = ChartsOf(figures, outcome, choice, set);
    // The chart window builds its chart again for each picture saved or printed.
    auto shown = std::make_shared<const ExploreChartSet>(std::move(set));
    const bool tradeOff = choice.view == kTradeOff;
    // The builder is called after this function has returned, so it holds the chart data by shared
    // pointer and the title by copy. The font it is offered goes unused, as FitToView sets its
    // own.
    charts::ChartBuilder build = [shown, title, tradeOff](const QFont&) {
        // With no chart data an empty chart carries the title alone, which is how the messages of
        // ChartsOf reach the view.
        std::unique_ptr<QChart> chart(
            shown->charts.empty() ? new QChart : BuildExploreChart(shown->charts.front()));
        FitToView(*chart, title);
        // Coverage and density run from 0 to 1: fewer ticks than the saved picture's fit.
        for (QAbstractAxis* axis : tradeOff ? chart->axes() : QList<QAbstractAxis*>{}) {
            if (auto* values = qobject_cast<QValueAxis*>(axis)) {
                // Seven ticks over 0 to 1.2 make six steps of 0.2, and a point at exactly 1 stays
                // clear of the frame.
                values->setRange(0.0, 1.2);
                values->setTickCount(7);
            }
        }
        return chart;
    };
    auto* window = new charts::ChartWindow(std::move(build), title.toStdString(), parent);
    window->setAccessibleName("Exploration chart");
    if (tradeOff) {
        for (QAbstractSeries* s : window->chart()->series()) {
            if (auto* xy = qobject_cast<QXYSeries*>(s)) {
                // The signal carries the point in axis values, not pixels. The window is the
                // connection's context, so the connection ends with it, and the callback is held
                // by copy.
                QObject::connect(xy, &QXYSeries::clicked, window,
                                 [onPoint](const QPointF& p) { onPoint(p.x(), p.y()); });
            }
        }
    }
    return window;
}

// A strategy counts as ranking first somewhere when its chosen box has hits. The fallback 0 is
// also returned when there are no discoveries, so the result is not proof of a valid index.
std::size_t FirstShownStrategy(const ExploreFigures& figures) {
    for (std::size_t j = 0; j < figures.discoveries.size(); ++j) {
        if (figures.discoveries[j].Chosen().hits != 0)
            return j;
    }
    return 0;
}

// Entries follow the trajectory from step 0, so the row equals the step. A chosen step 3 with
// coverage 0.8 and density 0.65 reads "3 chosen: 0.80/0.65".
QStringList ExploreStepItems(const engine::Discovery& d) {
    QStringList steps;
    for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
        steps << QString("%1%2: %3/%4")
                     .arg(k)
                     .arg(k == d.chosen ? " chosen" : "")
                     .arg(d.trajectory[k].coverage, 0, 'f', 2)
                     .arg(d.trajectory[k].density, 0, 'f', 2);
    }
    return steps;
}

// Compares squared distances, which order the same as distances. For steps (1.0, 0.2) and (0.8,
// 0.6), the point (0.85, 0.5) gives 0.1125 and 0.0125, so step 1 wins. A tie keeps the earlier
// step, and an empty trajectory gives 0.
std::size_t NearestExploreStep(const engine::Discovery& d, double coverage, double density) {
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
        const double dc = d.trajectory[k].coverage - coverage;
        const double dd = d.trajectory[k].density - density;
        if (dc * dc + dd * dd < best) {
            best = dc * dc + dd * dd;
            nearest = k;
        }
    }
    return nearest;
}

// The caller must pass a step inside a trajectory that is not empty, as neither is checked here.
// The first box of the trajectory supplies the bounds of the whole range.
void FillExploreBoxTable(ui::DataTable& grid, const engine::Discovery& d, std::size_t step) {
    const engine::DiscoveryBox& box = d.trajectory[step];
    const engine::DiscoveryBox& whole = d.trajectory.front();
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        // A box without hits is listed as restricting nothing, whatever its flags say; NaN then
        // stands for the absent bounds.
        const bool restricted = box.hits != 0 && box.restricted[v];
        const double none = std::numeric_limits<double>::quiet_NaN();
        grid.AppendRow({std::string(engine::kSpaceVariableNames[v]), restricted ? box.low[v] : none,
                        restricted ? box.high[v] : none, whole.low[v], whole.high[v]});
    }
}

// Once all futures are done a remaining estimate is ignored, and before an estimate exists the
// count stands alone. With 90 seconds left it reads "400 of 1000 futures, about 2 min left".
QString ExploreProgressText(std::uint64_t done, std::uint64_t total,
                            std::optional<double> secondsLeft) {
    QString text = QString("%1 of %2 futures").arg(done).arg(total);
    if (done >= total)
        text += ", finding where each strategy ranks first";
    else if (secondsLeft)
        text += ", " + TimeLeft(*secondsLeft);
    return text;
}

}  // namespace workbench
