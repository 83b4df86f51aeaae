#pragma once

#include <deque>

#include "core/managers/Async.h"
#include "ui/Controller.h"

namespace modules {

/// Runs loading lists, one step a frame, behind the loading view. A list that comes while another runs waits
/// its turn. An error in a step goes to the trap, and the list goes on.
class LoadingController : public ui::Controller, public ui::Loading {
public:
    using Controller::Controller;

    void init() override;
    void startLoading(int viewKind, ui::LoadingList steps, std::function<void()> onComplete) override;

private:
    struct Job {
        ui::LoadingList steps;
        std::function<void()> onComplete;
    };

    core::Task runJobs();

    std::deque<Job> jobs_;
};

}  // namespace modules
