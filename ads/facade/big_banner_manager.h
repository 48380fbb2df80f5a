// `BigBannerManager`: a medium banner that shows while its object is active (bottom right) and is
// hidden when the object goes inactive. Nothing happens when no `AdsHandler` is present.
#pragma once

#include "platform/script.h"

class BigBannerManager : public cp::Script {
 public:
  void OnActivated() override;    // shows the medium banner
  void OnDeactivated() override;  // hides it
};
