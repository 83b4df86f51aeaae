/*
 * Queues loading jobs and works through them in a single coroutine. startLoading opens the view
 * and appends a job, and runJobs pauses before each step and moves the bar after it. A job leaves
 * the queue only after its completion callback.
 */
#include "modules/loading/LoadingController.h"

#include "modules/loading/LoadingView.h"
#include "ui/ErrorTrap.h"
#include "ui/Globals.h"

namespace modules {

void LoadingController::init() {
    ui::globals().Game->UI->registerView(LoadingView::kName, std::make_shared<LoadingView>);
    ui::globals().LoadingController = this;
}

void LoadingController::startLoading(int, ui::LoadingList steps, std::function<void()> onComplete) {
    ui::GameMode& game = *ui::globals().Game;
    game.UI->open(LoadingView::kName);
    jobs_.push_back({std::move(steps), std::move(onComplete)});
    // A size of 1 means the queue was empty and no coroutine is running; otherwise the running one
    // will reach the new job.
    if (jobs_.size() == 1) game.Async->run([this] { return runJobs(); });
}

core::Task LoadingController::runJobs() {
    ui::GameMode& game = *ui::globals().Game;
    for (; !jobs_.empty(); jobs_.pop_front()) {
        // Appending to a deque leaves references to its elements valid, so this one survives jobs
        // added during a pause.
        const Job& job = jobs_.front();
        for (std::size_t step = 0; step < job.steps.size(); ++step) {
            co_await game.Async->pause();
            game.Profiler->measure(fmt::format("load step {}", step + 1),
                                   [&] { ui::guardedCall(job.steps[step]); });
            if (auto* view = dynamic_cast<LoadingView*>(game.UI->find(LoadingView::kName))) {
                view->setProgress(static_cast<float>(step + 1) / static_cast<float>(job.steps.size()));
            }
        }
        // Closing comes before the callback, so that a list started there can open the view again
        // and keep it open. That list also finds this job still queued, and so joins this loop
        // instead of starting a second one.
        if (jobs_.size() == 1) game.UI->close(LoadingView::kName);
        ui::guardedCall(job.onComplete);
    }
}

}  // namespace modules
