/*
 * A view that shows loading progress by passing each value on to a bar made in its constructor.
 */
#pragma once

#include "core/managers/UI.h"

namespace modules {

class LoadingView : public core::View {
public:
    static constexpr const char* kName = "LoadingView";

    LoadingView();

    /// From 0 to 1.
    void setProgress(float progress) { bar_->setProgress(progress); }

private:
    std::shared_ptr<qo::ProgressBar> bar_;
};

}  // namespace modules
