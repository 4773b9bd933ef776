// Texts of the shop: tabs, item names, purchase notes and refusals.

#include "i18n/AllLanguages.h"

namespace zk {

// The position of a string is its language: English, Russian, French, German, Spanish, Portuguese,
// Arabic, Japanese, Korean, Chinese, Vietnamese. The tables below keep the same order, so place 3,
// counted from 0, is KAUFEN here and ARTIKEL KAUFEN in shopBuyItem. Leaving out one string would
// move each later language to its neighbour's text.
const Texts AllLanguages::shopButtonBuy = {
    "BUY", "КУПИТЬ", "ACHETER", "KAUFEN", "COMPRAR", "COMPRAR", "شراء", "購入", "구매", "购买", "MUA",
};
const Texts AllLanguages::shopBuyItem = {
    "BUY ITEMS",    "КУПИТЬ ПРЕДМЕТЫ", "ACHAT D'OBJETS", "ARTIKEL KAUFEN", "COMPRAR OBJETOS", "COMPRAR ITENS",
    "شراء العناصر", "アイテム購入",    "아이템 구매",    "购买道具",       "MUA VẬT PHẨM",
};
const Texts AllLanguages::shopUpgrades = {
    "UPGRADES", "УЛУЧШЕНИЯ",      "AMÉLIORATIONS", "UPGRADES", "MEJORAS",  "MELHORIAS",
    "الترقيات", "アップグレード", "업그레이드",    "升级",     "NÂNG CẤP",
};
// shopEndCoinPurchase, shopNotEnough and shopCoinMagnet use the same word for coins, as in MÜNZEN,
// Münzen and MÜNZMAGNET, so a new term has to go into those too.
const Texts AllLanguages::shopBuyCoin = {
    "BUY COINS",    "КУПИТЬ МОНЕТЫ", "ACHAT DE PIÈCES", "MÜNZEN KAUFEN", "COMPRAR MONEDAS", "COMPRAR MOEDAS",
    "شراء العملات", "コイン購入",    "코인 구매",       "购买金币",      "MUA XU",
};
// The word for keys returns in shopEndKeysPurchase and shopDetailChestbox; Japanese, for one,
// writes it in katakana in all three.
const Texts AllLanguages::shopBuyKey = {
    "BUY KEYS",      "КУПИТЬ КЛЮЧИ", "ACHAT DE CLÉS", "SCHLÜSSEL KAUFEN", "COMPRAR LLAVES", "COMPRAR CHAVES",
    "شراء المفاتيح", "カギ購入",     "열쇠 구매",     "购买钥匙",         "MUA CHÌA KHÓA",
};
const Texts AllLanguages::shopSingleUse = {
    "SINGLE USE",   "ОДНОРАЗОВЫЕ", "USAGE UNIQUE", "EINMALIG", "UN SOLO USO",  "USO ÚNICO",
    "استخدام واحد", "使い切り",    "일회용",       "一次性",   "DÙNG MỘT LẦN",
};
// The colon is part of the string because its form depends on the language. French has a no-break
// space (U+00A0) before it, which keeps a line break from parting word and colon; Japanese and
// Chinese use the full-width colon.
const Texts AllLanguages::shopTotal = {
    "Total:",   "Всего:", "Total\u00A0:", "Gesamt:", "Total:", "Total:",
    "المجموع:", "合計：", "합계:",        "合计：",  "Tổng:",
};
const Texts AllLanguages::shopUseRight = {
    "Use right after purchase", "Сразу после покупки",
    "Utilisé dès l'achat",      "Sofort nach dem Kauf aktiv",
    "Se usa al comprar",        "Uso imediato após a compra",
    "يُستخدم فور الشراء",        "購入後すぐに使用",
    "구매 즉시 사용",           "购买后立即使用",
    "Dùng ngay sau khi mua",
};
// The refusal names coins in every language, so it does not fit a price in keys.
const Texts AllLanguages::shopNotEnough = {
    "Not enough coin",       "Недостаточно монет",
    "Pas assez de pièces",   "Nicht genug Münzen",
    "Monedas insuficientes", "Moedas insuficientes",
    "لا توجد عملات كافية",   "コインが足りません",
    "코인이 부족합니다",     "金币不足",
    "Không đủ xu",
};
// Speaks of a level, while shopMaxNumber speaks of a quantity, so the two cannot stand in for each
// other.
const Texts AllLanguages::shopMaxLevel = {
    "Maximum level", "Максимальный уровень", "Niveau maximum",      "Höchste Stufe",
    "Nivel máximo",  "Nível máximo",         "الحد الأقصى للمستوى", "最大レベル",
    "최대 레벨",     "已达最高等级",         "Cấp tối đa",
};
const Texts AllLanguages::shopMaxNumber = {
    "Maximum number",  "Достигнут максимум", "Nombre maximum",    "Höchstanzahl",
    "Cantidad máxima", "Quantidade máxima",  "الحد الأقصى للعدد", "最大所持数",
    "최대 수량",       "已达最大数量",       "Số lượng tối đa",
};
// The outer index picks the package, from small (0) through big (1) to lavish (2), and the inner
// position picks the language: place 3 of shopPackage[1] is GROSSES PAKET. The vector is filled
// while the program starts, so the initialiser of a static object in another source file must not
// read it: it may run earlier.
const std::vector<Texts> AllLanguages::shopPackage = {
    {
        "SMALL PACKAGE",
        "МАЛЫЙ НАБОР",
        "PETIT PACK",
        "KLEINES PAKET",
        "PAQUETE PEQUEÑO",
        "PACOTE PEQUENO",
        "حزمة صغيرة",
        "スモールパック",
        "소형 패키지",
        "小礼包",
        "GÓI NHỎ",
    },
    {
        "BIG PACKAGE",
        "БОЛЬШОЙ НАБОР",
        "GRAND PACK",
        "GROSSES PAKET",
        "PAQUETE GRANDE",
        "PACOTE GRANDE",
        "حزمة كبيرة",
        "ビッグパック",
        "대형 패키지",
        "大礼包",
        "GÓI LỚN",
    },
    {
        "LAVISH PACKAGE",
        "ЩЕДРЫЙ НАБОР",
        "PACK GÉNÉREUX",
        "LUXUSPAKET",
        "PAQUETE DE LUJO",
        "PACOTE DE LUXO",
        "حزمة فاخرة",
        "ゴージャスパック",
        "호화 패키지",
        "豪华礼包",
        "GÓI CAO CẤP",
    },
};
// Start and ends enclose the purchased amount: start + " " + amount + " " + end.
const Texts AllLanguages::shopStartPurchase = {
    "You will have", "Вы получите",  "Vous aurez", "Du erhältst",    "Tendrás",   "Você terá",
    "ستحصل على",     "購入後すぐに", "구매 즉시",  "购买后立即获得", "Bạn sẽ có",
};
// Neither half has a space at its ends, because the join puts one on each side of the amount: 500
// gives "You will have 500 coins right after the purchase." Japanese, Korean and Chinese say
// "right after the purchase" in the start half already, so their strings here leave it out.
// Changing one half means checking the other.
const Texts AllLanguages::shopEndCoinPurchase = {
    "coins right after the purchase.",
    "монет сразу после покупки.",
    "pièces dès l'achat.",
    "Münzen direkt nach dem Kauf.",
    "monedas justo después de la compra.",
    "moedas logo após a compra.",
    "عملة فور الشراء.",
    "コインが手に入ります。",
    "코인을 받습니다.",
    "金币。",
    "xu ngay sau khi mua.",
};
// Shares its start half with the coin sentence, so new wording there has to fit both ends. The
// Chinese string opens with the measure word for keys, which belongs between the number and the
// noun.
const Texts AllLanguages::shopEndKeysPurchase = {
    "keys right after the purchase.",
    "ключей сразу после покупки.",
    "clés dès l'achat.",
    "Schlüssel direkt nach dem Kauf.",
    "llaves justo después de la compra.",
    "chaves logo após a compra.",
    "مفتاحًا فور الشراء.",
    "カギが手に入ります。",
    "열쇠를 받습니다.",
    "把钥匙。",
    "chìa khóa ngay sau khi mua.",
};
// shopDetailHoverboard and shopDetailChestbox use this word inside sentences, as VÁN BAY here and
// ván bay there, so the terms have to change together.
const Texts AllLanguages::shopHoverboard = {
    "HOVERBOARD",   "ХОВЕРБОРД",    "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD",
    "اللوح الطائر", "ホバーボード", "호버보드",   "悬浮滑板",   "VÁN BAY",
};
// Japanese and Chinese write this word with the same characters, so the equal strings at places 7
// and 9 are both correct.
const Texts AllLanguages::shopChestBox = {
    "CHEST BOX",   "СУНДУК", "COFFRE",    "TRUHE", "COFRE",     "BAÚ",
    "صندوق الكنز", "宝箱",   "보물 상자", "宝箱",  "RƯƠNG BÁU",
};
const Texts AllLanguages::shopHeadStart = {
    "HEADSTART",   "РЫВОК",          "DÉPART ÉCLAIR", "SCHNELLSTART", "SALIDA RÁPIDA",  "ARRANCADA",
    "بداية سريعة", "ヘッドスタート", "헤드 스타트",   "快速起跑",     "KHỞI ĐẦU NHANH",
};
const Texts AllLanguages::shopScoreBooster = {
    "SCOREBOOSTER",    "УСИЛИТЕЛЬ ОЧКОВ", "BOOST DE SCORE", "PUNKTEBOOSTER",
    "BOOST DE PUNTOS", "TURBO DE PONTOS", "معزز النقاط",    "スコアブースター",
    "점수 부스터",     "分数加成",        "TĂNG ĐIỂM",
};
const Texts AllLanguages::shopJetpack = {
    "JETPACK",     "ДЖЕТПАК",        "JETPACK", "JETPACK",  "JETPACK",        "JETPACK",
    "حقيبة نفاثة", "ジェットパック", "제트팩",  "喷气背包", "BA LÔ PHẢN LỰC",
};
const Texts AllLanguages::shopSneaker = {
    "SUPER SNEAKER", "СУПЕРКРОССОВКИ",     "SUPER BASKETS", "SUPER-SNEAKER", "SUPERZAPATILLAS", "SUPERTÊNIS",
    "الحذاء الخارق", "スーパースニーカー", "슈퍼 운동화",   "超级跑鞋",      "GIÀY SIÊU CẤP",
};
const Texts AllLanguages::shopCoinMagnet = {
    "COIN MAGNET",     "МАГНИТ МОНЕТ",  "AIMANT À PIÈCES", "MÜNZMAGNET",
    "IMÁN DE MONEDAS", "ÍMÃ DE MOEDAS", "مغناطيس العملات", "コインマグネット",
    "코인 자석",       "金币磁铁",      "NAM CHÂM HÚT XU",
};
// The factor is spelled out in each string, as 2X, X2 or a 2 with the word for "times", so another
// multiplier means editing all eleven.
const Texts AllLanguages::shop2xMultiplier = {
    "2X MULTIPLIER",    "МНОЖИТЕЛЬ 2X",     "MULTIPLICATEUR 2X", "2X-MULTIPLIKATOR",
    "MULTIPLICADOR 2X", "MULTIPLICADOR 2X", "مضاعف 2X",          "スコア2倍",
    "2배 점수",         "2倍积分",          "ĐIỂM X2",
};
// shopDetailHeadstart quotes this name letter for letter in each language, so a new name here has
// to be repeated there.
const Texts AllLanguages::shopHoverbike = {
    "HOVERBIKE",       "ХОВЕРБАЙК",    "HOVERBIKE",  "HOVERBIKE", "HOVERBIKE", "HOVERBIKE",
    "الدراجة الطائرة", "ホバーバイク", "호버바이크", "悬浮摩托",  "XE BAY",
};
// Names no item, so it fits whichever upgrade lengthens an effect; one that raises something else
// needs its own text.
const Texts AllLanguages::shopDetailUpgrades = {
    "Increase time to use",
    "Увеличивает время действия",
    "Prolonge la durée d'effet",
    "Verlängert die Wirkungsdauer",
    "Aumenta el tiempo de uso",
    "Aumenta o tempo de uso",
    "يزيد مدة الاستخدام",
    "効果時間が延びる",
    "사용 시간 증가",
    "延长使用时间",
    "Tăng thời gian sử dụng",
};
// States a rule of the run and not just a name: if a crash on the board came to end the run, all
// eleven strings would be untrue.
const Texts AllLanguages::shopDetailHoverboard = {
    "If you hit an object while riding a hoverboard, your run won't end.",
    "Если врезаться во что-то на ховерборде, забег не закончится.",
    "Si vous heurtez un obstacle en hoverboard, votre course ne s'arrête pas.",
    "Wenn du auf dem Hoverboard gegen ein Hindernis prallst, endet dein Lauf nicht.",
    "Si chocas con algo mientras vas en hoverboard, tu carrera no terminará.",
    "Se você bater em algo enquanto estiver no hoverboard, sua corrida não termina.",
    "إذا اصطدمت بشيء أثناء ركوب اللوح الطائر، فلن تنتهي جولتك.",
    "ホバーボードに乗っている間は、障害物にぶつかってもランが終わりません。",
    "호버보드를 타는 동안에는 장애물에 부딪혀도 달리기가 끝나지 않습니다.",
    "乘坐悬浮滑板时撞到障碍物，奔跑也不会结束。",
    "Nếu va phải vật cản khi đang đi ván bay, lượt chạy của bạn sẽ không kết thúc.",
};
// The French and Portuguese entries are two literals each, with no comma between them, so they
// join into one string; the space closing the first keeps the words apart. A comma there would
// make an extra entry and push every later language one place on.
const Texts AllLanguages::shopDetailChestbox = {
    "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and more.",
    "Это таинственный сундук со случайными призами: монетами, ключами, ховербордами и не только.",
    "C'est un coffre mystère qui contient des prix au hasard\u00A0: pièces, clés, hoverboards et plus "
    "encore.",
    "Eine geheimnisvolle Geschenkbox mit zufälligen Preisen wie Münzen, Schlüsseln, Hoverboards und mehr.",
    "Es una caja de regalo misteriosa con premios al azar, como monedas, llaves, hoverboards y mucho más.",
    "É uma caixa de presentes misteriosa com prêmios aleatórios, como moedas, chaves, hoverboards e muito "
    "mais.",
    "صندوق هدايا غامض يحتوي على جوائز عشوائية، مثل العملات والمفاتيح والألواح الطائرة والمزيد.",
    "コイン、カギ、ホバーボードなど、ランダムな賞品が入ったミステリーギフトボックスです。",
    "코인, 열쇠, 호버보드 등 무작위 상품이 들어 있는 미스터리 선물 상자입니다.",
    "神秘礼盒，内含金币、钥匙、悬浮滑板等随机奖品。",
    "Đây là hộp quà bí ẩn chứa phần thưởng ngẫu nhiên như xu, chìa khóa, ván bay và nhiều thứ khác.",
};
const Texts AllLanguages::shopDetailHeadstart = {
    "Lets you use HOVERBIKE at any time.",
    "Позволяет взять ХОВЕРБАЙК в любой момент.",
    "Permet d'utiliser le HOVERBIKE à tout moment.",
    "Damit kannst du jederzeit das HOVERBIKE nutzen.",
    "Te permite usar la HOVERBIKE en cualquier momento.",
    "Permite usar a HOVERBIKE a qualquer momento.",
    "يتيح لك استخدام الدراجة الطائرة في أي وقت.",
    "いつでもホバーバイクを使えます。",
    "언제든지 호버바이크를 사용할 수 있습니다.",
    "可随时使用悬浮摩托。",
    "Cho phép bạn dùng XE BAY bất cứ lúc nào.",
};
// Gives no figure, unlike shop2xMultiplier, so the size of the boost can change without touching
// the text.
const Texts AllLanguages::shopDetailScoreBooster = {
    "Boost your score while running.",
    "Увеличивает очки во время бега.",
    "Augmente votre score pendant la course.",
    "Steigert deine Punkte beim Laufen.",
    "Aumenta tu puntuación mientras corres.",
    "Aumenta sua pontuação durante a corrida.",
    "يعزز نتيجتك أثناء الجري.",
    "走っている間のスコアがアップします。",
    "달리는 동안 점수를 높여 줍니다.",
    "奔跑时提升你的分数。",
    "Tăng điểm số của bạn khi chạy.",
};

}  // namespace zk
