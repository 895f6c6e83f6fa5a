#pragma once
// The menu screen on show; set by each screen's coming-in step and never reset on the way out.
namespace salvo {

enum class ScreenName { Main = 0, Gun = 1, Mode = 2, Level = 3, Settings = 4 };

}  // namespace salvo
