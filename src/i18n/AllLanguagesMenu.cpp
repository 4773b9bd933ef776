// Texts of the main screen and its dialogs (missions, sharing, free rewards).

#include "i18n/AllLanguages.h"

namespace zk {

// The three dots are ordinary full stops stored in each of the eleven texts, so code that adds its
// own animated dots would show them twice. Rows here hold four, four and three entries; counting
// across them, index 7 is Japanese.
const Texts AllLanguages::menuWaitMoment = {
    "Wait a moment...",        "Подождите...",  "Un instant...",   "Einen Moment...",
    "Un momento...",           "Um momento...", "لحظة من فضلك...", "少々お待ちください...",
    "잠시만 기다려 주세요...", "请稍候...",     "Vui lòng chờ...",
};
const Texts AllLanguages::menuTapToPlay = {
    "Tap to play",     "Нажми и играй",    "Touchez pour jouer", "Tippen zum Spielen",
    "Toca para jugar", "Toque para jogar", "انقر للعب",          "タップしてプレイ",
    "터치하여 플레이", "点击开始游戏",     "Chạm để chơi",
};
// Both rewards are named inside one sentence, so offering another kind, or dropping one, means
// rewriting all eleven entries and not just joining a word on.
const Texts AllLanguages::menuGetFree = {
    "Get free Keys, Hoverboard",       "Бесплатные ключи и ховерборд",     "Clés et hoverboard gratuits",
    "Gratis Schlüssel, Hoverboard",    "Llaves y hoverboard gratis",       "Chaves e hoverboard grátis",
    "احصل على مفاتيح ولوح طائر مجانًا", "無料のカギとホバーボード",         "무료 열쇠, 호버보드 받기",
    "免费领取钥匙和悬浮滑板",          "Nhận Chìa khóa, Ván bay miễn phí",
};
// French, Spanish and Portuguese answer with "yes" here, not "on". The text therefore fits as the
// value beside a setting's name, but not as a command to switch something on.
const Texts AllLanguages::menuOn = {
    "On", "Вкл", "Oui", "An", "Sí", "Sim", "تشغيل", "オン", "켜짐", "开", "Bật",
};
// The counterpart of menuOn, index by index: "Oui" goes with "Non", "An" with "Aus". Change the
// two tables together, or a language ends up with a mixed pair such as "Oui" and "Aus".
const Texts AllLanguages::menuOff = {
    "Off", "Выкл", "Non", "Aus", "No", "Não", "إيقاف", "オフ", "꺼짐", "关", "Tắt",
};
// Lowest step of a scale continued by menuMedium and menuHigh. Japanese and Chinese share the same
// character here, so neither the language nor its index can be worked out from a displayed text.
const Texts AllLanguages::menuLow = {
    "Low", "Низкий", "Bas", "Niedrig", "Bajo", "Baixo", "منخفض", "低", "낮음", "低", "Thấp",
};
const Texts AllLanguages::menuMedium = {
    "Medium", "Средний", "Moyen", "Mittel", "Medio", "Médio", "متوسط", "中", "보통", "中", "Vừa",
};
const Texts AllLanguages::menuHigh = {
    "High", "Высокий", "Élevé", "Hoch", "Alto", "Alto", "مرتفع", "高", "높음", "高", "Cao",
};
// English is singular, but the Russian, French, German, Spanish, Portuguese and Arabic entries are
// plural. Treat it as the name of a group, not as a label for one person.
const Texts AllLanguages::menuFriend = {
    "Friend",   "Друзья",   "Amis", "Freunde", "Amigos", "Amigos",
    "الأصدقاء", "フレンド", "친구", "好友",    "Bạn bè",
};
const Texts AllLanguages::menuCountry = {
    "Country", "Страна", "Pays", "Land", "País", "País", "الدولة", "国", "국가", "国家", "Quốc gia",
};
const Texts AllLanguages::menuApply = {
    "Apply", "Применить", "Appliquer", "Anwenden", "Aplicar", "Aplicar",
    "تطبيق", "適用",      "적용",      "应用",     "Áp dụng",
};
const Texts AllLanguages::menuCancel = {
    "Cancel", "Отмена",     "Annuler", "Abbrechen", "Cancelar", "Cancelar",
    "إلغاء",  "キャンセル", "취소",    "取消",      "Hủy",
};
// Despite the key's name, the texts say "share". Portuguese is the longest at 18 characters,
// against 11 in English.
const Texts AllLanguages::menuUpVideo = {
    "SHARE VIDEO",     "ПОДЕЛИТЬСЯ ВИДЕО",   "PARTAGER VIDÉO", "VIDEO TEILEN",
    "COMPARTIR VÍDEO", "COMPARTILHAR VÍDEO", "مشاركة الفيديو", "動画をシェア",
    "동영상 공유",     "分享视频",           "CHIA SẺ VIDEO",
};
const Texts AllLanguages::menuMissions = {
    "MISSIONS", "ЗАДАНИЯ",    "MISSIONS", "MISSIONEN", "MISIONES", "MISSÕES",
    "المهام",   "ミッション", "미션",     "任务",      "NHIỆM VỤ",
};
// "HERAUSFORDERUNG" has 15 letters where English has 9, which makes German the entry to test a
// narrow button or tab with. The first row holds seven entries, so Arabic ends it at index 6.
const Texts AllLanguages::menuChallenge = {
    "CHALLENGE",  "ИСПЫТАНИЕ", "DÉFI", "HERAUSFORDERUNG", "DESAFÍO", "DESAFIO", "التحدي",
    "チャレンジ", "챌린지",    "挑战", "THỬ THÁCH",
};
// Uses the same word for the items as menuNoteMissions, for example "Gegenstände" in German and
// "objetos" in Spanish. Rename it in both, so that the heading and its explanation still speak of
// the same thing.
const Texts AllLanguages::menuTitleMissions = {
    "Collect items",  "Собери предметы", "Ramassez des objets", "Sammle Gegenstände",
    "Recoge objetos", "Colete itens",    "اجمع العناصر",        "アイテムを集めよう",
    "아이템 모으기",  "收集道具",        "Thu thập vật phẩm",
};
const Texts AllLanguages::menuTitleChallenge = {
    "Collect letters", "Собери буквы",  "Ramassez les lettres", "Sammle Buchstaben",
    "Recoge letras",   "Colete letras", "اجمع الحروف",          "文字を集めよう",
    "글자 모으기",     "收集字母",      "Thu thập chữ cái",
};
// Stored as a whole phrase because it can't be built from "no" plus menuMissions: Russian needs
// "заданий" after the negation, not "ЗАДАНИЯ", and French turns to the singular.
const Texts AllLanguages::menuNoMissions = {
    "No missions",  "Нет заданий",    "Aucune mission", "Keine Missionen", "Sin misiones",      "Sem missões",
    "لا توجد مهام", "ミッションなし", "미션 없음",      "暂无任务",        "Không có nhiệm vụ",
};
const Texts AllLanguages::menuNoChallenge = {
    "No challenge", "Нет испытаний", "Aucun défi",         "Keine Herausforderung",
    "Sin desafíos", "Sem desafios",  "لا توجد تحديات",     "チャレンジなし",
    "챌린지 없음",  "暂无挑战",      "Không có thử thách",
};
const Texts AllLanguages::menuNoteMissions = {
    "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
    "number, you will be rewarded with the gift as shown above.",
    "Во время бега вам будут попадаться разные предметы. Собирайте их: наберёте нужное количество — получите "
    "подарок, показанный выше.",
    "Pendant la course, vous verrez différents objets sur votre chemin. Ramassez-les\u00A0: si vous en "
    "collectez le nombre nécessaire, vous recevrez le cadeau affiché ci-dessus.",
    "Beim Laufen siehst du verschiedene Gegenstände auf deinem Weg. Sammle sie ein: Hast du die nötige "
    "Anzahl, bekommst du das oben gezeigte Geschenk.",
    "Mientras corres, verás distintos objetos en tu camino. Recógelos: si reúnes el número necesario, "
    "recibirás el regalo que se muestra arriba.",
    "Durante a corrida, você verá vários itens pelo caminho. Pegue-os: se coletar a quantidade necessária, "
    "você ganhará o presente mostrado acima.",
    "أثناء الجري سترى عناصر مختلفة في طريقك. اجمعها، وإذا جمعت العدد المطلوب فستحصل على الهدية الموضحة "
    "أعلاه.",
    "走っていると、道の途中にいろいろなアイテムが現れます。拾い集めて必要な数に達すると、上に表示された"
    "プレゼントがもらえます。",
    "달리는 동안 길 위에서 다양한 아이템을 보게 됩니다. 아이템을 주워 필요한 개수를 모으면 위에 표시된 "
    "선물을 받을 수 있습니다.",
    "奔跑时，你会在路上看到各种道具。把它们捡起来，收集到所需数量后，即可获得上方显示的礼物。",
    "Khi chạy, bạn sẽ thấy nhiều vật phẩm khác nhau trên đường. Hãy nhặt chúng, nếu thu thập đủ số lượng "
    "cần thiết, bạn sẽ nhận được phần quà như hình trên.",
};
// The word to complete is not inserted into the sentence, which only points to it, so it must be
// displayed above this text. Unlike menuNoteMissions, the reward is described as random or a
// surprise; a fixed gift would make the sentence untrue in all eleven languages.
const Texts AllLanguages::menuNoteChallenge = {
    "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "
    "letters in the word above, you will be rewarded with a random gift.",
    "Во время бега на дороге будут появляться буквы. Собирайте их: соберёте все буквы слова выше — получите "
    "случайный подарок.",
    "Pendant la course, des lettres apparaîtront sur la route. Ramassez-les\u00A0: si vous réunissez toutes "
    "les lettres du mot ci-dessus, vous recevrez un cadeau surprise.",
    "Beim Laufen erscheinen Buchstaben auf der Strecke. Sammle sie ein: Hast du alle Buchstaben des Wortes "
    "oben, bekommst du ein zufälliges Geschenk.",
    "Mientras corres, verás letras en el camino. Recógelas: si reúnes todas las letras de la palabra de "
    "arriba, recibirás un regalo sorpresa.",
    "Durante a corrida, você verá letras na pista. Pegue-as: se reunir todas as letras da palavra acima, "
    "você ganhará um presente surpresa.",
    "أثناء الجري سترى حروفًا على الطريق. اجمعها، وإذا جمعت كل حروف الكلمة أعلاه فستحصل على هدية عشوائية.",
    "走っていると、道に文字が現れます。拾い集めて上の単語の文字をすべてそろえると、ランダムなプレゼントが"
    "もらえます。",
    "달리는 동안 길 위에 알파벳이 나타납니다. 글자를 주워 위 단어의 모든 글자를 모으면 무작위 선물을 받을 "
    "수 있습니다.",
    "奔跑时，你会在路上看到字母。把它们捡起来，集齐上方单词的全部字母后，即可获得随机礼物。",
    "Khi chạy, bạn sẽ thấy các chữ cái xuất hiện trên đường. Hãy nhặt chúng, nếu thu thập đủ các chữ cái "
    "của từ phía trên, bạn sẽ nhận được một phần quà ngẫu nhiên.",
};
// Several translations name a ranking or list of records, not a run: "CLASSEMENT" and
// "BESTENLISTE", for example. The text suits a list of results better than a single best result.
const Texts AllLanguages::menuTopRun = {
    "TOP RUN",      "РЕКОРДЫ",    "CLASSEMENT", "BESTENLISTE", "RÉCORDS",  "RECORDES",
    "أفضل الجولات", "ランキング", "최고 기록",  "排行榜",      "XẾP HẠNG",
};
// The Vietnamese entry equals that of heroCharacters, though the other ten differ. Keep the keys
// apart: merging them would change the wording in those languages.
const Texts AllLanguages::menuHero = {
    "HERO", "ГЕРОЙ", "HÉROS", "HELD", "HÉROE", "HERÓI", "البطل", "ヒーロー", "영웅", "英雄", "NHÂN VẬT",
};
const Texts AllLanguages::menuShop = {
    "SHOP", "МАГАЗИН", "BOUTIQUE", "SHOP", "TIENDA", "LOJA", "المتجر", "ショップ", "상점", "商店", "CỬA HÀNG",
};
// English, German and Portuguese are identical, at indexes 0, 3 and 5. Such repeats are real
// translations that hold their places in the order.
const Texts AllLanguages::menuOnline = {
    "ONLINE",  "ОНЛАЙН",     "EN LIGNE", "ONLINE", "EN LÍNEA",   "ONLINE",
    "أونلاين", "オンライン", "온라인",   "在线",   "TRỰC TUYẾN",
};
const Texts AllLanguages::menuPlay = {
    "PLAY", "ИГРАТЬ", "JOUER", "SPIELEN", "JUGAR", "JOGAR", "العب", "プレイ", "플레이", "开始", "CHƠI",
};
// The item's name is fitted into a full phrase, with an article in French and without one in
// Arabic, so it can't be replaced by a verb joined to heroHoverboard.
const Texts AllLanguages::menuGetHoverboard = {
    "GET HOVERBOARD",       "ПОЛУЧИТЬ ХОВЕРБОРД", "OBTENIR UN HOVERBOARD", "HOVERBOARD HOLEN",
    "CONSEGUIR HOVERBOARD", "PEGAR HOVERBOARD",   "احصل على لوح طائر",     "ホバーボードを入手",
    "호버보드 받기",        "领取悬浮滑板",       "NHẬN VÁN BAY",
};
// The word for keys is the one that menuNoteKeys colours, in every language; change both together.
const Texts AllLanguages::menuGetKeys = {
    "GET KEYS",         "ПОЛУЧИТЬ КЛЮЧИ", "OBTENIR DES CLÉS", "SCHLÜSSEL HOLEN",
    "CONSEGUIR LLAVES", "PEGAR CHAVES",   "احصل على مفاتيح",  "カギを入手",
    "열쇠 받기",        "领取钥匙",       "NHẬN CHÌA KHÓA",
};
const Texts AllLanguages::menuShare = {
    "SHARE",  "ПОДЕЛИТЬСЯ", "PARTAGER", "TEILEN", "COMPARTIR", "COMPARTILHAR",
    "مشاركة", "シェア",     "공유",     "分享",   "CHIA SẺ",
};
// Russian, French and Portuguese drop the "now", which leaves them identical to menuShare. Where
// both texts are shown, the same word appears twice in these languages.
const Texts AllLanguages::menuButtonShare = {
    "SHARE NOW", "ПОДЕЛИТЬСЯ",   "PARTAGER",  "JETZT TEILEN", "COMPARTIR YA", "COMPARTILHAR",
    "شارك الآن", "今すぐシェア", "지금 공유", "立即分享",     "CHIA SẺ NGAY",
};
// The colour tags are part of the stored string. One pair adds 21 characters (13 to open, 8 to
// close), so a length check counts more than the player reads, and cutting or uppercasing the text
// can damage a tag. The pair moves with the word order, near the start of the second clause in
// Japanese and at the end in Vietnamese, so the coloured part can't be found at a fixed offset.
const Texts AllLanguages::menuNoteShare = {
    "Share this game with your friends on your Facebook page to unlock <color=green>Stela</color> for free.",
    "Поделитесь игрой с друзьями на своей странице Facebook и бесплатно откройте <color=green>Stela</color>.",
    "Partagez ce jeu avec vos amis sur votre page Facebook pour débloquer <color=green>Stela</color> "
    "gratuitement.",
    "Teile dieses Spiel mit deinen Freunden auf deiner Facebook-Seite, um <color=green>Stela</color> gratis "
    "freizuschalten.",
    "Comparte este juego con tus amigos en tu página de Facebook para desbloquear a "
    "<color=green>Stela</color> "
    "gratis.",
    "Compartilhe este jogo com seus amigos na sua página do Facebook para desbloquear "
    "<color=green>Stela</color> "
    "de graça.",
    "شارك هذه اللعبة مع أصدقائك على صفحتك في Facebook لفتح <color=green>Stela</color> مجانًا.",
    "Facebookページでこのゲームを友達にシェアすると、<color=green>Stela</color>が無料で解放されます。",
    "Facebook 페이지에서 친구들에게 이 게임을 공유하고 <color=green>Stela</color>를 무료로 잠금 해제하세요.",
    "在你的Facebook主页上与好友分享本游戏，即可免费解锁<color=green>Stela</color>。",
    "Chia sẻ trò chơi này với bạn bè trên trang Facebook của bạn để mở khóa miễn phí "
    "<color=green>Stela</color>.",
};
const Texts AllLanguages::menuInvite = {
    "INVITE", "ПРИГЛАСИТЬ", "INVITER", "EINLADEN", "INVITAR", "CONVIDAR",
    "دعوة",   "招待",       "초대",    "邀请",     "MỜI",
};
// Arabic uses an imperative here but a noun in menuInvite, so the two keys differ in grammar as
// well as in the added "now".
const Texts AllLanguages::menuButtonInvite = {
    "INVITE NOW", "ПРИГЛАСИТЬ", "INVITER",   "JETZT EINLADEN", "INVITAR YA", "CONVIDAR JÁ",
    "ادعُ الآن",   "今すぐ招待", "지금 초대", "立即邀请",       "MỜI NGAY",
};
const Texts AllLanguages::menuFindOpponents = {
    "FIND OPPONENTS",   "НАЙТИ СОПЕРНИКОВ", "TROUVER DES ADVERSAIRES", "GEGNER FINDEN", "BUSCAR RIVALES",
    "BUSCAR OPONENTES", "ابحث عن منافسين",  "対戦相手を探す",          "상대 찾기",     "寻找对手",
    "TÌM ĐỐI THỦ",
};
const Texts AllLanguages::menuRate = {
    "REVIEW", "ОТЗЫВ",    "AVIS", "BEWERTUNG", "RESEÑA",   "AVALIAÇÃO",
    "مراجعة", "レビュー", "리뷰", "评价",      "NHẬN XÉT",
};
// A verb for the action, while menuRate is a noun for the topic; "BEWERTEN" and "BEWERTUNG" show
// the difference. Swapping the keys would give a button without an action.
const Texts AllLanguages::menuButtonRate = {
    "RATE", "ОЦЕНИТЬ",  "NOTER", "BEWERTEN", "VALORAR",  "AVALIAR",
    "قيّم",  "評価する", "평가",  "评分",     "ĐÁNH GIÁ",
};
// Each entry opens with a tag, so capitalizing its first character would change nothing visible.
// The coloured word follows the sentence's grammar and may differ from menuButtonRate: Portuguese
// has "Avalie" here and "AVALIAR" there.
const Texts AllLanguages::menuNoteRate = {
    "<color=green>Rate</color> and review.",
    "<color=green>Оцените</color> и оставьте отзыв.",
    "<color=green>Notez</color> et donnez votre avis.",
    "<color=green>Bewerten</color> und rezensieren.",
    "<color=green>Valora</color> y deja tu reseña.",
    "<color=green>Avalie</color> e deixe sua opinião.",
    "<color=green>قيّم</color> واكتب مراجعتك.",
    "<color=green>評価</color>とレビューをお願いします。",
    "<color=green>평가</color>하고 리뷰를 남겨 주세요.",
    "<color=green>评分</color>并发表评价。",
    "<color=green>Đánh giá</color> và nhận xét.",
};
// Words outside the tags depend on the item inside them. The Korean particle after the tag suits a
// noun ending in a vowel, and French "gratuit" is masculine singular. Putting another item's name
// between the tags is therefore not enough; the sentence must be checked again. It also expects
// the button to be below it.
const Texts AllLanguages::menuNoteHoverboard = {
    "Click the button below to get free <color=green>HOVERBOARD</color>.",
    "Нажмите кнопку ниже, чтобы получить бесплатный <color=green>ХОВЕРБОРД</color>.",
    "Appuyez sur le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> gratuit.",
    "Tippe auf den Button unten, um ein gratis <color=green>HOVERBOARD</color> zu bekommen.",
    "Pulsa el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",
    "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",
    "اضغط على الزر أدناه للحصول على <color=green>لوح طائر</color> مجانًا.",
    "下のボタンを押して、無料の<color=green>ホバーボード</color>を手に入れよう。",
    "아래 버튼을 눌러 무료 <color=green>호버보드</color>를 받으세요.",
    "点击下方按钮，免费领取<color=green>悬浮滑板</color>。",
    "Nhấn nút bên dưới để nhận <color=green>VÁN BAY</color> miễn phí.",
};
// Kept as a separate sentence from menuNoteHoverboard because more than the item changes: French
// needs "des" and "gratuites" where the hoverboard takes "un" and "gratuit", and Russian uses the
// plural of "free". The highlight is orange here and green there, making the opening tag one
// character longer.
const Texts AllLanguages::menuNoteKeys = {
    "Click the button below to get free <color=orange>KEYS</color>.",
    "Нажмите кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",
    "Appuyez sur le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> gratuites.",
    "Tippe auf den Button unten, um gratis <color=orange>SCHLÜSSEL</color> zu bekommen.",
    "Pulsa el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",
    "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",
    "اضغط على الزر أدناه للحصول على <color=orange>مفاتيح</color> مجانًا.",
    "下のボタンを押して、無料の<color=orange>カギ</color>を手に入れよう。",
    "아래 버튼을 눌러 무료 <color=orange>열쇠</color>를 받으세요.",
    "点击下方按钮，免费领取<color=orange>钥匙</color>。",
    "Nhấn nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí.",
};

}  // namespace zk
