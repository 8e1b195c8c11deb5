"""The six tutorials. Each function yields its pages in order; the game knows how many there are and where their
buttons go, so neither may change here alone."""

from kit import icons, tables
from kit.flourishes import glints
from kit.lessons.exhibits import (
    FOOT,
    arrow,
    boss,
    callout,
    costume_cell,
    discomfort,
    finger,
    flying,
    grounded,
    hit_bar,
    mission_row,
    points_plate,
    scenery,
    shown,
    side_tile,
    skill_cell,
    stage_card,
    stress_plate,
    sunburst,
    tag,
    wallpaper,
)
from kit.lessons.page import VIEW_WIDTH, WINDOW_TOP_UNDER_BAR, Page, advice, draw_page, speech
from kit.lettering import headline, text
from kit.men.body import STRIDE
from kit.men.cast import PRINCE, man
from kit.men.faces import FLEEING, INTERESTED, SMITTEN
from kit.palette import (
    BUTTER,
    CANDY,
    DEEP_BLUE,
    DEEP_PINK,
    DEEP_TEAL,
    DEEP_VIOLET,
    GOLD,
    GRAPE,
    LILAC,
    MINT,
    PETAL,
    PINK,
    PLUM,
    RED,
    SKY,
    WHITE,
    WINE,
)
from kit.picture import LOOSE, SCREEN, Picture
from kit.svg import ellipse, fade, heart, join, place, silhouette, slab, sticker
from kit.widgets import box, panel
from kit.women.angler import angler
from kit.women.cast import girl, heroine
from kit.women.matchmaker import PRAISING

MID = VIEW_WIDTH / 2
STORY_BUTTON_Y = 529


def plaza(top=200):
    return scenery("bg_fishing01", 134, top, 1)


def arena():
    return scenery("bg_battle001", 106, 130, 0.92)


def three_steps():
    def step(index, words, *parts):
        left = 12 + 190 * index
        return box(left, 14, 180, 422, 18, WHITE, place(left, 14, parts), width=3.5) + tag(words, left + 90, 398)

    cast = (
        scenery("bg_fishing01", 306, 190, 0.75),
        grounded(132, 170, man(3), 0.36),
        place(46, 310, flying(12), scale=0.4),
    )
    battle = (
        scenery("bg_battle001", 320, 60, 0.8),
        grounded(90, 240, man(3, expression=INTERESTED), 0.62),
        place(90, 310, hit_bar((-70, 30), 30), scale=0.7),
    )
    won = (
        sunburst(90, 200, BUTTER),
        grounded(90, 344, man(3, expression=SMITTEN), 0.76),
        shown("logo_get", 90, 46, 0.42),
    )
    return join(
        step(0, "投げる", cast),
        step(1, "バトル", battle),
        step(2, "ゲット", won),
        (arrow((x - 14, 220), (x, 220)) for x in (194, 384)),
    )


def the_game():
    yield Page(
        "恋は、釣るもの！",
        sunburst(MID, 96, CANDY) + headline("クヴァン\nフィッシング", MID, 92, 66),
        "出会いは、待っていても来ません。\nそれなら*自分をエサ*にして\nいい男を*釣りあげましょう*！",
        join(
            place(560, 896, heart(-20, 70, 290, PETAL, WHITE, 10), angler(), scale=0.74),
            speech("私、\n*ジヴレルコマト*！", 116, 612, 260, (430, 730)),
        ),
        STORY_BUTTON_Y,
    )

    back_row = ((220, 7), (356, 25), (496, 34), (632, 9))
    front_row = ((200, 4), (350, 1), (502, 29), (652, 20))
    yield Page(
        "街はいい男だらけ",
        join(
            sunburst(MID, 190, SKY),
            (shown(f"icon_stage{i + 1:02}_on", 62 + 92 * i, 78 + 36 * (i % 2), 1.2) for i in range(6)),
        ),
        "商店街から王宮まで、*6つのマップ*で\n*41人の男*と*20人のヌシ*が\nあなたを待っています。",
        join(
            [sticker(WHITE, 5, place(x, 900, man(number), scale=0.84)) for x, number in back_row],
            [
                sticker(WHITE, 5, place(x, 1110, man(number, expression=INTERESTED), scale=0.84))
                for x, number in front_row
            ],
        ),
        STORY_BUTTON_Y,
    )

    stranger = silhouette(GRAPE, man(PRINCE)) + headline("?", 0, -250, 80)
    yield Page(
        "めざせ、運命の人！",
        join(
            sunburst(MID, 190, LILAC),
            (shown(f"costume{number:03}", 76 + 142 * i, 96, 0.62) for i, number in enumerate((1, 6, 15, 18))),
            (arrow((130 + 139 * i, 70), (146 + 139 * i, 70)) for i in range(3)),
        ),
        "男を釣って*ポイント*をかせぎ、\n服をそろえて*女子力*アップ。\n最後にねらうは*運命の王子さま*！",
        join(
            sticker(WHITE, 6, place(260, 1100, heroine(1, 3, 5), scale=1.1, flip=True)),
            sticker(GOLD, 7, place(580, 1100, stranger, scale=1.35)),
            (place(x, y, icons.love(), scale=size, angle=14) for x, y, size in ((396, 780, 0.4), (440, 700, 0.62))),
            glints(((710, 690, 22), (486, 640, 14), (716, 1010, 15)), GOLD),
        ),
        STORY_BUTTON_Y,
    )

    yield Page(
        "あそびかた",
        three_steps(),
        "彼女を男のとなりへ*投げて*、\n食いついたら*タイミングバトル*。\n勝てば男とポイントを*ゲット*！",
        advice("案内役は私にまかせて。\nコツは、そのつど\n教えてあげるわ♪"),
    )
    yield Page(
        "さっそく出かけよう",
        join(
            scenery("map_area0100", 106, 250, 0.92),
            place(220, 250, stage_card(1, 0), scale=1.5),
            finger(326, 290),
            sticker(WHITE, 4, place(486, 430, heroine(1, 6, 6), scale=0.72)),
        ),
        "マップの*ステージをタップ*すると\n釣り場へ出発します。\nまずは*さくら駅前ひろば*へ！",
        advice("この説明は、マップの\n歯車ボタンの*「遊び方」*で\nいつでも見なおせるわ。", PRAISING),
    )


def casting():
    yield Page(
        "スワイプで投げよう",
        join(
            plaza(),
            grounded(470, 214, man(1), 0.5),
            side_tile(384, 212),
            shown("stand001", 170, 402, 0.8),
            place(170, 418, heroine(1, 0, 1), scale=0.42),
            arrow((222, 322), (326, 230), 26),
            finger(194, 362, -60),
            callout("シュッ！", 400, 312, 36),
        ),
        "*彼女に指をおいて*、飛ばしたい\n方向へ*スワイプ*しましょう。\n速くはらうほど遠くへ飛びます。",
        advice("ねらうのは\n男の*すぐとなり*よ！"),
    )
    yield Page(
        "ライバルにご用心",
        join(
            plaza(),
            grounded(96, 360, man(2, expression=INTERESTED), 0.58, flip=True),
            fade(0.45, grounded(196, 360, girl(101), 0.58)),
            shown("onomatope02", 96, 142, 1.2),
            ellipse(464, 384, 40, 12, PLUM, None, opacity=0.2),
            place(464, 330, girl(101, 1), scale=0.58, angle=8),
            shown("onomatope04", 520, 130, 1.2),
            arrow((254, 250), (388, 226), 50),
            finger(492, 276, -45),
            callout("つまんでポイッ", 320, 398, 30),
        ),
        "男は*ほかの女の子*にも寄り道します。\nじゃまな子は*指でつまんで*\nはなれた場所へ運びましょう。",
        advice("女の子をそばに置いて\n男を*足止め*するのも\nかしこい手よ♪"),
    )
    yield Page(
        "となりに来たらヒット",
        join(
            plaza(),
            side_tile(MID - 112, 376),
            side_tile(MID + 112, 376),
            grounded(MID, 380, man(1, expression=SMITTEN), 0.64),
            place(MID - 112, 380, heroine(1, 0, 5), scale=0.54, flip=True),
            shown("onomatope02", MID - 56, 140, 1.3),
            headline("HIT!", 440, 110, 84, angle=10),
            callout("こちらでも\nOK！", MID + 176, 306, 26),
        ),
        "男が彼女の*左右どちらかのとなり*に\n来ると、食いついて*ヒット*！\nそのままバトルがはじまります。",
        advice("少しずれても大丈夫。\n*女子力*が高いほど\n男から寄ってくるわ。"),
    )
    heads = (shown(f"fishing_get_chara{i + 1:02}_{'off' if i else 'on'}", 70 * i - 70, 6) for i in range(3))
    yield Page(
        "釣れないときは",
        join(
            plaza(),
            place(150, 66, shown("flame_get_info"), heads, scale=1.1),
            grounded(500, 220, man(3, pose=STRIDE), 0.5, flip=True),
            grounded(110, 350, heroine(1, 6, 4), 0.46, flip=True),
            callout("しーん…", 250, 220, 30, WHITE),
            shown("btn_cast_reset", 320, 340, 1.15),
            finger(430, 382, -60),
        ),
        "男が来てくれないときは\n*「もう一度」*で彼女を呼びもどして、\n何度でも投げなおせます。",
        advice("左上の*シルエット*は\nまだ釣っていない男。\n全員ねらいましょう！", PRAISING),
    )


def battle():
    yield Page(
        "タイミングよくタップ",
        join(
            arena(),
            grounded(110, 250, heroine(1, 4, 2), 0.54, flip=True),
            grounded(470, 262, man(1, pose=STRIDE, expression=INTERESTED), 0.66),
            shown("battle_arrow01", 300, 190),
            slab(0, 284, VIEW_WIDTH, 170, GRAPE),
            place(MID, 336, hit_bar((-190, 0, 170), 0), scale=0.94),
            shown("icon_great", MID, 236),
            callout("ここでタップ！", 176, 408),
            finger(330, 384, -50),
        ),
        "動く矢印が*ハートに重なったら*\n画面を*タップ*！\nハートを全部当てれば男をゲット。",
        advice("*女子力*が高いほど\n矢印はゆっくり、\nハートは大きくなるわ。"),
        top=WINDOW_TOP_UNDER_BAR,
    )
    yield Page(
        "必殺技をつかおう",
        join(
            scenery("bg_battleSkillEffect01", 106, 200, 0.92),
            shown("bg_battleSkillEffectChara01", 420, 190, 0.5),
            headline("ウインク", 146, 90, 56, PINK, angle=-8),
            callout("当たりの幅が\n広がる！", 126, 184, 28, WHITE),
            slab(0, 290, VIEW_WIDTH, 160, PETAL),
            (shown(f"icon_skil{number:02}", MID + 186 * i, 365, 0.9) for i, number in ((-1, 1), (0, 2), (1, 5))),
            finger(160, 340, -130),
        ),
        "ピンチのときは*必殺技*をタップ！\nハートを広げたり、矢印を遅くしたり。\n使えるのは*バトルごとに1回*です。",
        advice("必殺技は*ショップ*で買って\n*お着替え*でセットしてね。"),
        top=WINDOW_TOP_UNDER_BAR,
    )
    yield Page(
        "ミスしすぎると…",
        join(
            sunburst(MID, 200, LILAC),
            grounded(110, 340, heroine(1, 3, 4), 0.56, flip=True),
            grounded(476, 340, man(1, pose=STRIDE, expression=FLEEING), 0.66, flip=True),
            shown("logo_failed", MID, 56, 0.95),
            shown("icon_bad", MID + 8, 230),
            place(MID, 390, discomfort(3, 3), scale=1.2),
        ),
        "はずすたびに*不快ゲージ*がたまり、\n*3つ*で男は逃げてしまいます。\n*好みの服*ならゲージが4つに！",
        advice("逃げられても\nポイントは減らないわ。\n次の恋へ行きましょう！", PRAISING),
        top=WINDOW_TOP_UNDER_BAR,
    )


def menu_list():
    entries = (
        ("map", "ステージを選んで釣りに行く"),
        ("equip", "服と必殺技を身につける"),
        ("shop01", "ポイントで服と必殺技を買う"),
        ("list", "釣った男と好みの服を見る"),
    )
    for index, (button, words) in enumerate(entries):
        y = 66 + 106 * index
        yield panel(100, y - 36, 466, 72, 24)
        yield shown(f"btn_menu_{button}", 82, y, 0.84)
        yield text(words, 164, y, 28, anchor="start")


def menus():
    yield Page(
        "メニュー紹介",
        join(wallpaper(), menu_list()),
        "画面の下にならぶ*4つのボタン*で\nメニューを切りかえます。\n釣った男は*男図鑑*にのります。",
        advice("いい腕してるわね♪\nこの調子で図鑑を\nうめていきましょう！", PRAISING),
    )
    yield Page(
        "星を集めて次へ",
        join(
            scenery("map_area0100", 106, 250, 0.92),
            box(20, 20, 300, 150, 22, WHITE),
            (shown(f"fishing_get_chara{i + 1:02}_on", 80 + 90 * i, 72, 1.2) for i in range(3)),
            (shown("icon_get_on", 80 + 90 * i, 138, 1.1) for i in range(3)),
            place(146, 320, stage_card(1, 3, "off"), scale=1.2),
            place(444, 250, stage_card(2, 0), scale=1.2),
            arrow((290, 384), (410, 362), -30),
            headline("OPEN!", 450, 136, 52, angle=6),
        ),
        "ステージの男1人につき*星が1つ*。\n*星を3つ*そろえると\n*次のステージ*がひらきます。",
        advice("ステージ4の星が3つで\n*次のマップ*へ行けるわ。"),
    )
    yield Page(
        "ヌシがあらわれる！",
        join(
            sunburst(410, 250, WINE),
            place(420, 430, boss(1), scale=1.02),
            headline("ヌシ", 146, 100, 96, RED, angle=-8),
            place(146, 300, stage_card(1, 3, "on"), scale=1.2),
            glints(((266, 268, 16), (272, 314, 10)), GOLD, PLUM),
        ),
        "星を3つそろえたステージには\nときどき*ヌシ*があらわれます。\n手ごわいぶん、*ポイントもたっぷり*！",
        advice("ヌシを釣れば\n4つ目の星、*王冠*が\n手に入るわよ。"),
    )
    admirers = ((84, 1, True), (500, 3, False))
    yield Page(
        "男たちからのプレゼント",
        join(
            sunburst(MID, 250, BUTTER),
            (grounded(x, 420, man(number, expression=SMITTEN), 0.74, flip) for x, number, flip in admirers),
            place(MID, 256, shown("btn_pickup"), text("250 pt", 0, 5, 20, RED), scale=1.45),
            place(170, 76, icons.clock(), scale=0.8),
            callout("100分ごと", 336, 76, 44),
            finger(330, 366, -60),
        ),
        "釣った男たちから、*100分ごと*に\nポイントの*プレゼント*がとどきます。\nマップでタップして受け取りましょう。",
        advice("いい男を釣るほど\n中身も*豪華*になるの♪", PRAISING),
    )
    yield Page(
        "ミッションに挑戦",
        join(
            wallpaper(),
            shown("btn_map_mail", 110, 86, 2),
            callout("マップ右上の\nこのボタン！", 390, 86, 34),
            arrow((256, 86), (206, 86)),
            place(MID, 230, mission_row(1), scale=1.04),
            place(MID, 366, mission_row(2), scale=1.04),
            finger(430, 206, 130),
        ),
        "釣った人数やログイン日数で\n*ミッション*を達成できます。\n*「受け取る」*でポイントをゲット！",
        advice("ボタンに*数字*が出たら\n受け取れる合図よ。"),
    )


def dressing():
    costumes = tables.costumes()

    def model(x, number, face):
        costume = costumes[number - 1]
        return join(
            grounded(x, 350, heroine(number, 0, face), 0.74),
            shown(f"icon_equip_type{costume.type:02}", x, 376, 0.9),
            text(f"女子力 {costume.charm}", x, 418, 22),
        )

    yield Page(
        "服で女子力アップ",
        join(sunburst(MID, 220, PETAL), model(80, 1, 1), model(222, 2, 6), model(364, 3, 1), model(506, 4, 3)),
        "持っている服は*タップでお着替え*。\n*女子力*が高いほどバトルが楽になり、\n*好みのタイプ*ならミスも1回おまけ。",
        advice("彼の好みのタイプは\n*男図鑑*でわかるわよ。"),
    )

    capacity = costumes[0].capacity
    stains = (
        ellipse(x, y, r, r * 0.7, PLUM, None, opacity=0.35)
        for x, y, r in ((-20, -70, 20), (26, -120, 15), (-14, -150, 11))
    )
    yield Page(
        "耐久とクリーニング",
        join(
            slab(0, 0, MID, 450, LILAC),
            slab(MID, 0, MID, 450, SKY),
            place(146, 48, stress_plate(0, capacity), scale=0.95),
            place(438, 48, stress_plate(capacity, capacity), scale=0.95),
            grounded(110, 424, join(heroine(1, 0, 4), stains), 0.76, flip=True),
            grounded(480, 424, heroine(1, 0, 6), 0.76),
            glints(((552, 150, 20), (400, 130, 14), (556, 330, 14)), WHITE, PLUM),
            place(MID, 180, icons.suds()),
            shown("flame_equip_costume_cleaning", MID, 270),
            arrow((236, 346), (330, 346)),
        ),
        "ヒットするたびに服の*耐久*が1減り、\n*0になると釣りができません*。\n*クリーニング*で元どおりに！",
        advice("ポイントがなければ\n*動画*を見るか、ほかの服に\n*着替えても*いいのよ。"),
    )

    slots = (shown("flame_skill_set01", MID + 170 * i, 110) for i in (-1, 0, 1))
    yield Page(
        "必殺技をセット",
        join(
            wallpaper(),
            slots,
            shown("icon_skil_name01", MID - 170, 110),
            slab(0, 310, VIEW_WIDTH, 160, GRAPE),
            (shown(f"icon_skil_name{i + 1:02}", 82 + 140 * i, 388, 0.84) for i in range(4)),
            fade(0.6, shown("flame_equip_skill_off", 222, 388, 0.84)),
            arrow((200, 310), (214, 236), 14),
            place(310, 176, shown("icon_skil_name02"), scale=0.9, angle=8),
            finger(376, 190, -60),
            callout("上へ\nドラッグ", 106, 250, 28),
        ),
        "*必殺技*のタブをひらいて、使う技を\n*上のわくへドラッグ*しましょう。\nバトルには*3つまで*持っていけます。",
        advice("技を*タップ*すると\nくわしい効果が読めるわ。", PRAISING),
        button_y=806,
    )


def shopping():
    yield Page(
        "ポイントでお買い物",
        join(
            sunburst(MID, 260, MINT),
            shown("btn_shop_costume_off", 152, 70),
            shown("btn_shop_skill", 432, 70),
            place(152, 260, costume_cell(2), scale=1.04),
            place(432, 260, skill_cell(2), scale=1.04),
            finger(250, 350, -30),
        ),
        "ためたポイントで\n*コスチューム*と*必殺技*が買えます。\n気になる品をタップしましょう。",
        advice("買ったら*お着替え*で\n身につけるのを\n忘れないでね。"),
    )
    yield Page(
        "買うと新作が入荷",
        join(
            wallpaper(),
            place(102, 230, costume_cell(2), shown("flame_shop_buy"), scale=0.72),
            place(MID, 230, costume_cell(3), shown("icon_new01", 70, -128, 1.4), scale=0.72),
            place(482, 230, costume_cell(4), shown("flame_shop_off"), scale=0.72),
            arrow((110, 116), (236, 100), 50),
            fade(0.45, arrow((400, 116), (476, 104), 34)),
            callout("買うと…", 102, 372, 32, WHITE),
            headline("入荷！", MID + 8, 374, 52),
        ),
        "ひとつ買うたびに\n*次の品*がお店にならびます。\n先へ進むほど*女子力の高い服*に！",
        advice("バトルがきつくなったら\n*新しい服*の買いどきよ。"),
    )

    sources = (("プレゼント", "btn_pickup", 0.8), ("ミッション", "btn_map_mail", 1.9), ("動画", "btn_map_movie", 1.9))
    yield Page(
        "ポイントがたりないときは",
        join(
            sunburst(MID, 130, BUTTER),
            (
                shown(name, 110 + 182 * i, 76, size) + tag(words, 110 + 182 * i, 162, DEEP_TEAL)
                for i, (words, name, size) in enumerate(sources)
            ),
            place(MID, 226, points_plate(1500)),
            finger(450, 232, -90),
        ),
        "男を釣るほか、*プレゼント*や\n*ミッション*、*動画*でもたまります。\n上の*＋ボタン*から購入もできます。",
        shown("bg_battleSkillEffectChara14", 540, 1150, 0.6, FOOT)
        + speech("自分みがきで\n*玉の輿*よ！", 116, 760, 240, (400, 860)),
        button_y=606,
    )


TUTORIALS = (
    (the_game, DEEP_PINK),
    (casting, DEEP_BLUE),
    (battle, DEEP_PINK),
    (menus, DEEP_VIOLET),
    (dressing, DEEP_PINK),
    (shopping, DEEP_TEAL),
)


def pictures():
    for tutorial, (lesson, colour) in enumerate(TUTORIALS, 1):
        pages = list(lesson())
        for number, page in enumerate(pages, 1):
            drawing = draw_page(page, number, len(pages), colour)
            yield Picture(f"tutorial{tutorial:02}{number:02}.png", LOOSE, SCREEN, drawing)
