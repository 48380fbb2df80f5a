"""Splash: the first scene. Its bar fills and loads the main menu; it brings the singletons that
live for the whole run (the ad manager, consent, the app-open loaders, cross-promotion, the
interstitial singleton and the ad loading overlay)."""

import kit
from kit import image, obj, script


def ad_units(app, inter, banner1_medium, banner1_low, banner2_medium, banner2_low, mrec_medium, mrec_low,
             rewarded, rewarded_int):
    """One `QorADMobID` record: the app id and a unit per ad kind and price tier."""
    return {"AdmobAPPID": app, "Intersitial": inter, "SmallBanner_1_Medium_Ecpm": banner1_medium,
            "Small_banners_1_Low_Ecpm": banner1_low, "SmallBanner_2_Medium_Ecpm": banner2_medium,
            "Small_banners_2_Low_Ecpm": banner2_low, "MediumBanner_Medium_Ecpm": mrec_medium,
            "MediumBanner_Low_Ecpm": mrec_low, "RewardedVideo": rewarded, "RewardedInt": rewarded_int}


GAME_UNITS = ad_units("ca-app-pub-chefpop~app", "chefpop/interstitial_high", "chefpop/banner1_medium",
                      "chefpop/banner1_low", "chefpop/banner2_medium", "chefpop/banner2_low", "chefpop/mrec_medium",
                      "chefpop/mrec_low", "chefpop/rewarded_high", "chefpop/rewarded_interstitial_high")
# The ad network's published test units.
TEST = "ca-app-pub-3940256099942544"
TEST_BANNER = f"{TEST}/6300978111"
TEST_UNITS = ad_units(f"{TEST}~3347511713", f"{TEST}/1033173712", *[TEST_BANNER] * 6, f"{TEST}/5224354917",
                      f"{TEST}/5354046379")


# Who the ads are for: young children (every ad request says so).
CHILDREN = kit.CHILDREN_AUDIENCE


def singletons():
    return [
        obj("QorAdmobAdsManager",
            comment="the ad waterfall manager; survives every scene change. Ad unit ids are settings here.",
            scripts=[script("QorAdmobAdsManager", EnableTestModeAds=False, DisableDebugLogs=True, banner1="Top",
                            banner2="Bottom", AndroidAdmob_Ads_ID=GAME_UNITS, IosAndroid_Ads_ID=GAME_UNITS,
                            TestAdmob_Ads_ID=TEST_UNITS, Loading="LoadingAds", Audience=CHILDREN,
                            MinimumInterstitialSeconds=30)]),
        obj("GDPR_QorManager",
            comment=("asks for the consent status and shows the consent form while it is required; the players are "
                     "under the age of consent, so none is asked for and no form shows"),
            scripts=[script("GDPR_QorManager", TagForUnderAgeOfConsent=True)]),
        obj("appOpenCalling",
            comment="shows an app-open ad on every return to the foreground; the unit id is a setting",
            scripts=[script("appOpenCalling", _adUnitId="chefpop/app_open", hideAd=False,
                            handler="QorAdmobAdsManager", Audience=CHILDREN)]),
        obj("appOpenManager", comment="the second app-open loader; its show operation is bound in scenes",
            scripts=[script("appOpenManager", TestAds=False, Admob_App_Open="chefpop/app_open_2",
                            TestAdmob_App_Open=f"{TEST}/3419835294", Audience=CHILDREN)]),
        obj("cpManager",
            comment=("cross-promotion downloader; survives every scene change. The slot and switch addresses are "
                     "settings: empty ones request nothing."),
            scripts=[script("cpManager", _links=[{"name": f"Slot{n}", "TextUrl": "", "ImageUrl": ""} for n in (1, 2)],
                            isAdBackendCall=False, AdsStatusLink="", bannerAdLink="", requestSeconds=8)]),
        obj("showAD", comment="interstitial singleton; survives every scene change", scripts=[script("showAD")]),
        {"name": "LoadingAds",
         "comment": ("the short loading overlay the ad manager shows while it asks for an interstitial; survives "
                     "every scene change"),
         "keep": True, "active": False, "canvas": {"order": 100},
         "scripts": [script("LoadingAds", handler="QorAdmobAdsManager", IsTimeScaled=False)],
         "children": [obj("LoadingAdsBg", image=image("ui/loading_bg"), size=kit.SCREEN)]},
    ]


def build_scene():
    scene = kit.Scene("Splash", "first scene: splash bar and the singletons that live for the whole run")
    canvas = [
        obj("SplashBg", [0, 0], image=image("ui/splash_bg"), size=kit.SCREEN),
        obj("Logo", [0, 120], image=image("ui/splash_logo"), size=[700, 420], tweens=[kit.pulse([1.04, 1.04], 1.2)]),
        obj("SplashBar", comment="fills at the default speed, then loads the main menu",
            scripts=[script("Splash", imageComp="./Fill", LoadNextScene="MainMenu")], children=kit.bar_track()),
    ]
    return scene.finish(singletons() + [obj("Canvas", canvas={}, children=canvas)])
