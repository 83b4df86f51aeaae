#include "modules/loading/LoadingView.h"

#include "qo/WidgetManager.h"

namespace modules {

// Opens before the widget components are loaded, so it makes its widgets itself.
LoadingView::LoadingView() {
    addCentred(std::make_shared<qo::Picturebox>(qo::style("Curtain")), kSize.height / 2);
    addCentred(std::make_shared<qo::Label>(qo::style("Hint")), 160)->setText("正在加载…");
    bar_ = addCentred(std::make_shared<qo::ProgressBar>(qo::style("LoadingBar")), 120);
}

}  // namespace modules
