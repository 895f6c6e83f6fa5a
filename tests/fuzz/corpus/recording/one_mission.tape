{"format":"salvo-input-tape","version":1,"content":"155655c42e08b366","options":{"seed":1,"missions":1,"campaign":false,"level":null,"skill":0.5,"frameTime":0.01666666753590107,"missionTimeLimit":1200.0,"campaignMissionLimit":1000,"chaosSeed":null,"device":{"graphicsShaderLevel":50,"deviceModel":"Desktop","systemMemorySize":16384,"operatingSystem":"Linux"},"services":{"waitForDelivery":true,"adsLatency":0.5,"adsFill":1.0,"adsShowSeconds":5.0,"rewardedClosed":false,"adsDoubleCallbacks":false,"adsSeed":1,"analyticsStatus":0,"analyticsLatency":0.1,"remoteConfigFile":"","remoteLatency":0.2,"remoteFail":false}},"store":{}}	24cbdf8a4bcacef3
{"f":1,"dt":0.01666666753590107,"b":{"Reload":false},"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0,"Mouse Y":0.0}}	1fbfb23760653ba7
{"f":108,"w":[["button",0,"SplashCanvas/PrivacyPanel/AcceptButton"]]}	37cb8ddf379ddb1e
{"f":491,"p":[0.0,0.0,false,false,false,0.0]}	d63110f6b731eeb8
{"f":567,"w":[["button",0,"MenuCanvas/MainBottomBar/PlayButton"]]}	4339dcc3ce098644
{"f":753,"w":[["button",0,"MenuCanvas/GunBottomBar/GunNextButton"]]}	191a6de082f0a811
{"f":858,"w":[["button",0,"MenuCanvas/ModeBottomBar/ModeNextButton"]]}	27c81419e9ca342b
{"f":980,"w":[["button",0,"MenuCanvas/LevelScroller/Content/Level1"]]}	7fabb539a51e8abb
{"f":1451,"b":{"Reload":true},"a":{"Mouse X":0.6666666865348816}}	33bf56b9d07a88e8
{"f":1452,"b":{"Reload":false}}	c2bc5a1969111387
{"f":1457,"a":{"Mouse X":0.5147466659545898}}	06a02c63850c9318
{"f":1458,"a":{"Mouse X":0.46666064858436584}}	86958bda1239c4f2
{"f":1459,"a":{"Mouse X":0.4666801989078522}}	5866e3c26c28eac5
{"f":1460,"a":{"Mouse X":0.46665748953819275}}	e91ca2fdee67b681
{"f":1461,"a":{"Mouse X":0.46668100357055664}}	a32c43faf41a9ac1
{"f":1462,"a":{"Mouse X":0.46665826439857483}}	d36a3986954077e6
{"f":1463,"a":{"Mouse X":0.46667179465293884}}	71016107875450e2
{"f":1464,"a":{"Mouse X":0.46666255593299866}}	1df2e2d793575927
{"f":1465,"a":{"Mouse X":0.46667686104774475}}	db3ab7add492e00f
{"f":1466,"a":{"Mouse X":0.4666684567928314}}	b426c2987feb1f05
{"f":1467,"a":{"Mouse X":0.46665826439857483}}	0f1cb01e0e754cb3
{"f":1468,"a":{"Mouse X":0.46665653586387634}}	c09ec1d861dd4e4b
{"f":1469,"a":{"Mouse X":0.4666649401187897}}	303ada491dd98ceb
{"f":1470,"a":{"Mouse X":0.46665987372398376}}	aa1c8794c374f77c
{"f":1471,"a":{"Mouse X":0.46668943762779236}}	60972a0709eabf93
{"f":1472,"a":{"Mouse X":0.46665826439857483}}	686f520efa4788f9
{"f":1473,"a":{"Mouse X":0.46665653586387634}}	55c720107e92195f
{"f":1474,"a":{"Mouse X":0.4666649401187897}}	a2086addc40d5a51
{"f":1475,"a":{"Mouse X":0.46665477752685547}}	65a920dc53e2baba
{"f":1476,"a":{"Mouse X":0.4666886329650879}}	9a0e5f902321ae0e
{"f":1477,"a":{"Mouse X":0.46666765213012695}}	d869ea7750d5d9d7
{"f":1478,"a":{"Mouse X":0.46665748953819275}}	5b9aa80eb9fc1dde
{"f":1479,"a":{"Mouse X":0.46667590737342834}}	4be72138a36ce12a
{"f":1480,"a":{"Mouse X":0.46668291091918945}}	6f054699564f0094
{"f":1481,"a":{"Mouse X":0.0}}	b55f1fd08413eb97
{"f":1505,"a":{"Mouse X":-2.5833334922790527}}	7ca959534288cb39
{"f":1510,"a":{"Mouse X":0.11680158227682114}}	0a5359adf16acee5
{"f":1511,"a":{"Mouse X":0.1325581818819046}}	992b85ca4ff372e3
{"f":1512,"a":{"Mouse X":0.10707505792379379}}	a68cb74cb917a885
{"f":1513,"a":{"Mouse X":0.08604685217142105}}	5c0a47c6c590b87f
{"f":1514,"a":{"Mouse X":0.06870206445455551}}	930469ab6824e435
{"f":1515,"a":{"Mouse X":0.05439313128590584}}	b4b1725cf19a13eb
{"f":1516,"a":{"Mouse X":0.0}}	999c4cb0d473818a
{"f":1517,"a":{"Mouse X":0.07545185089111328}}	e8f56eec5a3793b3
{"f":1518,"a":{"Mouse X":0.0}}	6507bddc0105b2cc
{"f":1520,"a":{"Mouse X":0.055764198303222656}}	8f104cbbdb59b2f3
{"f":1521,"a":{"Mouse X":0.0}}	c1d0af150f3ec1ac
{"f":1532,"a":{"Mouse X":-0.1430073231458664,"Mouse Y":0.0637567937374115}}	6a0fb3c952c91db4
{"f":1533,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	92470ef743aefbf1
{"f":1537,"a":{"Mouse X":-0.0569615513086319}}	990144cd0eaf168e
{"f":1538,"a":{"Mouse X":0.0}}	03f1ed611244be5e
{"f":1542,"a":{"Mouse X":-0.0613546222448349}}	55c90df6966fc65f
{"f":1543,"a":{"Mouse X":0.0}}	a11fc171f13f9e44
{"f":1546,"a":{"Mouse X":-0.050263334065675735}}	55fb417aecb70dd8
{"f":1547,"a":{"Mouse X":0.0}}	8b53cf70da123560
{"f":1550,"a":{"Mouse X":-0.05062990263104439}}	fe65d7e3fd7adbe6
{"f":1551,"a":{"Mouse X":0.0}}	6f910dc76e5b1f15
{"f":1554,"a":{"Mouse X":-0.050726357847452164}}	0c818033609ab123
{"f":1555,"a":{"Mouse X":0.0}}	613371d363db64e9
{"f":1558,"a":{"Mouse X":-0.05069449171423912}}	a2acf2f738822fe6
{"f":1559,"a":{"Mouse X":0.0}}	495a51c55ceae54d
{"f":1571,"a":{"Joystick Move X":-0.9814649820327759,"Joystick Move Y":-0.19164176285266876}}	03101c520d4c5252
{"f":1572,"a":{"Joystick Move X":-0.9814786911010742,"Joystick Move Y":-0.1915713995695114}}	bcb217ff397c7b58
{"f":1573,"a":{"Joystick Move X":-0.9814900159835815,"Joystick Move Y":-0.19151294231414795}}	62ff19c430fd246d
{"f":1574,"a":{"Joystick Move X":-0.9814994931221008,"Joystick Move Y":-0.19146472215652466}}	b540f217e369ff05
{"f":1575,"a":{"Joystick Move X":-0.9815072417259216,"Joystick Move Y":-0.19142507016658783,"Mouse X":0.1118227019906044,"Mouse Y":-0.054773375391960144}}	b4c122f433a11636
{"f":1576,"a":{"Joystick Move X":-0.9813170433044434,"Joystick Move Y":-0.19239792227745056,"Mouse X":0.0,"Mouse Y":0.0}}	5f651bc140d406ff
{"f":1577,"a":{"Joystick Move X":-0.9811584949493408,"Joystick Move Y":-0.1932048201560974,"Mouse X":0.07656384259462357}}	3425f7bbf3ac4b07
{"f":1578,"a":{"Joystick Move X":-0.9808909296989441,"Joystick Move Y":-0.19455865025520325,"Mouse X":0.0}}	2dea0afeae657a33
{"f":1579,"a":{"Joystick Move X":-0.9806681871414185,"Joystick Move Y":-0.19567815959453583,"Mouse X":0.07694388180971146}}	c6ad3821fc2695be
{"f":1580,"a":{"Joystick Move X":-0.9803445935249329,"Joystick Move Y":-0.19729283452033997,"Mouse X":0.0}}	e5ae8ffcbcb01906
{"f":1581,"a":{"Joystick Move X":-0.9800750613212585,"Joystick Move Y":-0.198627769947052,"Mouse X":0.07733125239610672}}	3bfb4610c1d92695
{"f":1582,"a":{"Joystick Move X":-0.9797094464302063,"Joystick Move Y":-0.20042303204536438,"Mouse X":0.0}}	b507dac0c6af583c
{"f":1583,"a":{"Joystick Move X":-0.9794047474861145,"Joystick Move Y":-0.20190677046775818,"Mouse X":0.07770504802465439}}	bb4ff5074f63c446
{"f":1584,"a":{"Joystick Move X":-0.9790068864822388,"Joystick Move Y":-0.2038276195526123,"Mouse X":0.0}}	fd8aa95e0f3b6e2a
{"f":1585,"a":{"Joystick Move X":-0.9786749482154846,"Joystick Move Y":-0.20541498064994812,"Mouse X":0.07808016985654831}}	5f853604e9811b4c
{"f":1586,"a":{"Joystick Move X":-0.9782511591911316,"Joystick Move Y":-0.2074241191148758,"Mouse X":0.0}}	3f96c9d2e68fc41b
{"f":1587,"a":{"Joystick Move X":-0.9778977036476135,"Joystick Move Y":-0.2090841382741928,"Mouse X":0.07846355438232422}}	4375fbbaf934bb2c
{"f":1588,"a":{"Joystick Move X":-0.9774523377418518,"Joystick Move Y":-0.2111562043428421,"Mouse X":0.0}}	1bd834af9e90f8fb
{"f":1589,"a":{"Joystick Move X":-0.9770809412002563,"Joystick Move Y":-0.2128681093454361,"Mouse X":0.07883507013320923}}	86fdd7b3fa839bc6
{"f":1590,"a":{"Joystick Move X":-0.9766172766685486,"Joystick Move Y":-0.2149854302406311,"Mouse X":0.0}}	46b2430a056cd9f8
{"f":1591,"a":{"Joystick Move X":-0.9762305021286011,"Joystick Move Y":-0.21673491597175598,"Mouse X":0.07921630889177322}}	31c899f51f4a259f
{"f":1592,"a":{"Joystick Move X":-0.9757504463195801,"Joystick Move Y":-0.2188861221075058,"Mouse X":0.0}}	1374ccaba1507855
{"f":1593,"a":{"Joystick Move X":-0.975350022315979,"Joystick Move Y":-0.2206634134054184,"Mouse X":0.07959186285734177}}	2a7c9b717c1f199d
{"f":1594,"a":{"Joystick Move X":-0.9748550653457642,"Joystick Move Y":-0.22284014523029327,"Mouse X":0.0}}	526dd5102f2aea65
{"f":1595,"a":{"Joystick Move X":-0.974442183971405,"Joystick Move Y":-0.22463853657245636,"Mouse X":0.07996448874473572}}	2231b8c65a892035
{"f":1596,"a":{"Joystick Move X":-0.9739331007003784,"Joystick Move Y":-0.2268352508544922,"Mouse X":0.0}}	4d65e1f76e661a62
{"f":1597,"a":{"Joystick Move X":-0.9735087752342224,"Joystick Move Y":-0.22865018248558044,"Mouse X":0.08034219592809677}}	fad7d99654c3b658
{"f":1598,"a":{"Joystick Move X":-0.9729862213134766,"Joystick Move Y":-0.2308632880449295,"Mouse X":0.0}}	79507fa515874ce8
{"f":1599,"a":{"Joystick Move X":-0.9725505113601685,"Joystick Move Y":-0.2326917052268982,"Mouse X":0.08071708679199219}}	512c130fef0c5916
{"f":1600,"a":{"Joystick Move X":-0.9720150828361511,"Joystick Move Y":-0.23491862416267395,"Mouse X":0.0}}	2217481cbb793ebc
{"f":1601,"a":{"Joystick Move X":-0.9715685844421387,"Joystick Move Y":-0.23675832152366638,"Mouse X":0.08109420537948608}}	80455e211eab1902
{"f":1602,"a":{"Joystick Move X":-0.9710203409194946,"Joystick Move Y":-0.2389971911907196,"Mouse X":0.0}}	07ededbfbbd70381
{"f":1603,"a":{"Joystick Move X":-0.9705631136894226,"Joystick Move Y":-0.24084696173667908,"Mouse X":0.0814671516418457}}	b23ec65cf0540cce
{"f":1604,"a":{"Joystick Move X":-0.9700021147727966,"Joystick Move Y":-0.2430965006351471,"Mouse X":0.0}}	b96d03e48710d2a5
{"f":1605,"a":{"Joystick Move X":-0.9695343971252441,"Joystick Move Y":-0.2449551820755005,"Mouse X":0.08184363692998886}}	3d5b6d184f4694cc
{"f":1606,"a":{"Joystick Move X":-0.9689607620239258,"Joystick Move Y":-0.2472146451473236,"Mouse X":0.0}}	3a9c8afcdd7ba64c
{"f":1607,"a":{"Joystick Move X":-0.9684825539588928,"Joystick Move Y":-0.24908141791820526,"Mouse X":0.08221796900033951}}	25bf429851d5beb3
{"f":1608,"a":{"Joystick Move X":-0.9678962826728821,"Joystick Move Y":-0.2513499855995178,"Mouse X":0.0}}	3ceb931e49b9ac8a
{"f":1609,"a":{"Joystick Move X":-0.9674076437950134,"Joystick Move Y":-0.25322410464286804,"Mouse X":0.08258803933858871}}	4b9234c4f9d30a3e
{"f":1610,"a":{"Joystick Move X":-0.9668087363243103,"Joystick Move Y":-0.25550147891044617,"Mouse X":0.0}}	5f56fd43079a3f66
{"f":1611,"a":{"Joystick Move X":-0.9663094878196716,"Joystick Move Y":-0.25738289952278137,"Mouse X":0.08296384662389755}}	af96d8c2b63e1584
{"f":1612,"a":{"Joystick Move X":-0.9656977653503418,"Joystick Move Y":-0.25966882705688477,"Mouse X":0.0}}	e416f7664b7d8b78
{"f":1613,"a":{"Joystick Move X":-0.9651879072189331,"Joystick Move Y":-0.2615572512149811,"Mouse X":0.08333152532577515}}	ff27218c07b6711d
{"f":1614,"a":{"Joystick Move X":-0.9645633697509766,"Joystick Move Y":-0.2638512849807739,"Mouse X":0.0}}	d74ff265ce02f163
{"f":1615,"a":{"Joystick Move X":-0.9640429019927979,"Joystick Move Y":-0.26574665307998657,"Mouse X":0.0837063193321228}}	b3907d0110a113eb
{"f":1616,"a":{"Joystick Move X":-0.963405430316925,"Joystick Move Y":-0.2680487036705017,"Mouse X":0.0}}	d40021b9fdda0c16
{"f":1617,"a":{"Joystick Move X":-0.962874174118042,"Joystick Move Y":-0.26995059847831726,"Mouse X":0.08407789468765259}}	f03b3b974e54b9eb
{"f":1618,"a":{"Joystick Move X":-0.9622236490249634,"Joystick Move Y":-0.27226027846336365,"Mouse X":0.0}}	b1e56119de0d964f
{"f":1619,"a":{"Joystick Move X":-0.9616817235946655,"Joystick Move Y":-0.2741684317588806,"Mouse X":0.08444622904062271}}	bd87cf141d505cd1
{"f":1620,"a":{"Joystick Move X":-0.9610180854797363,"Joystick Move Y":-0.27648571133613586,"Mouse X":0.0}}	13bee9db140f0b7a
{"f":1621,"a":{"Joystick Move X":-0.9604650735855103,"Joystick Move Y":-0.27840033173561096,"Mouse X":0.08481637388467789}}	ce38cef846fdf61b
{"f":1622,"a":{"Joystick Move X":-0.9597882628440857,"Joystick Move Y":-0.2807252109050751,"Mouse X":0.0}}	5064394a87019575
{"f":1623,"a":{"Joystick Move X":-0.959224283695221,"Joystick Move Y":-0.2826460897922516,"Mouse X":0.08518490940332413}}	0dc8f28cfac9077a
{"f":1624,"a":{"Joystick Move X":-0.9585339426994324,"Joystick Move Y":-0.2849785089492798,"Mouse X":0.0}}	4afdddafa71ef9d5
{"f":1625,"a":{"Joystick Move X":-0.9579588770866394,"Joystick Move Y":-0.28690552711486816,"Mouse X":0.08555182069540024}}	8c765e4785070130
{"f":1626,"a":{"Joystick Move X":-0.9572551250457764,"Joystick Move Y":-0.2892448902130127,"Mouse X":0.21969349682331085}}	699e90d78713dc52
{"f":1627,"a":{"Joystick Move X":-0.9560807943344116,"Joystick Move Y":-0.2931031584739685,"Mouse X":0.0}}	2363758946f2c642
{"f":1628,"a":{"Joystick Move X":-0.9550970196723938,"Joystick Move Y":-0.2962934970855713,"Mouse X":0.08649972826242447}}	b9863636fecb98e6
{"f":1629,"a":{"Joystick Move X":-0.9540398716926575,"Joystick Move Y":-0.29967957735061646,"Mouse X":0.0}}	2571d2814c480496
{"f":1630,"a":{"Joystick Move X":-0.9531574249267578,"Joystick Move Y":-0.3024745285511017,"Mouse X":0.0868646502494812}}	4b253b5460afc2c0
{"f":1631,"a":{"Joystick Move X":-0.9521804451942444,"Joystick Move Y":-0.3055365979671478,"Mouse X":0.0}}	dfd77f7e17d5388c
{"f":1632,"a":{"Joystick Move X":-0.9513654708862305,"Joystick Move Y":-0.30806466937065125,"Mouse X":0.08721783012151718}}	48f52328ca9b2c73
{"f":1633,"a":{"Joystick Move X":-0.9504399299621582,"Joystick Move Y":-0.3109084665775299,"Mouse X":0.0}}	8fe8aff07054dd63
{"f":1634,"a":{"Joystick Move X":-0.9496684074401855,"Joystick Move Y":-0.3132571280002594,"Mouse X":0.08756784349679947}}	0be446d6f29e22f1
{"f":1635,"a":{"Joystick Move X":-0.9487742781639099,"Joystick Move Y":-0.3159548044204712,"Mouse X":0.0}}	38bb1c0d27569685
{"f":1636,"a":{"Joystick Move X":-0.9480292797088623,"Joystick Move Y":-0.31818312406539917,"Mouse X":0.08792195469141006}}	4f62ede87c10c313
{"f":1637,"a":{"Joystick Move X":-0.9471526145935059,"Joystick Move Y":-0.3207833170890808,"Mouse X":0.0}}	ea7c6fd77173a509
{"f":1638,"a":{"Joystick Move X":-0.9464223980903625,"Joystick Move Y":-0.3229314088821411,"Mouse X":0.0882754921913147}}	6f0cd2315832cb3a
{"f":1639,"a":{"Joystick Move X":-0.9455533623695374,"Joystick Move Y":-0.3254672884941101,"Mouse X":0.0}}	2f1a3e50556309fb
{"f":1640,"a":{"Joystick Move X":-0.9448296427726746,"Joystick Move Y":-0.3275621235370636,"Mouse X":0.08862587064504623}}	07be685fe290da5b
{"f":1641,"a":{"Joystick Move X":-0.9439612627029419,"Joystick Move Y":-0.33005622029304504,"Mouse X":0.0}}	22138049b980396a
{"f":1642,"a":{"Joystick Move X":-0.9432383179664612,"Joystick Move Y":-0.33211687207221985,"Mouse X":0.08898135274648666}}	51e7cf55a62c00bd
{"f":1643,"a":{"Joystick Move X":-0.9423660039901733,"Joystick Move Y":-0.33458393812179565,"Mouse X":0.0}}	975520b40a07f0ab
{"f":1644,"a":{"Joystick Move X":-0.9416397213935852,"Joystick Move Y":-0.33662259578704834,"Mouse X":0.08932783454656601}}	9b82be196e65625b
{"f":1645,"a":{"Joystick Move X":-0.9407598376274109,"Joystick Move Y":-0.3390735983848572,"Mouse X":0.0}}	3b49afabe83e4dfd
{"f":1646,"a":{"Joystick Move X":-0.9400275349617004,"Joystick Move Y":-0.34109875559806824,"Mouse X":0.08967825025320053}}	6b9c8a570cc2c7f1
{"f":1647,"a":{"Joystick Move X":-0.9391379952430725,"Joystick Move Y":-0.343540221452713,"Mouse X":0.0}}	eb36dec83d204792
{"f":1648,"a":{"Joystick Move X":-0.9383976459503174,"Joystick Move Y":-0.34555748105049133,"Mouse X":0.09002083539962769}}	af11a69b1d35e01d
{"f":1649,"a":{"Joystick Move X":-0.9374967217445374,"Joystick Move Y":-0.3479941189289093,"Mouse X":0.0}}	ae7cc2ad79a52d9a
{"f":1650,"a":{"Joystick Move X":-0.9367468357086182,"Joystick Move Y":-0.35000768303871155,"Mouse X":0.09036775678396225}}	20b982501eebea2a
{"f":1651,"a":{"Joystick Move X":-0.9358333349227905,"Joystick Move Y":-0.3524428904056549,"Mouse X":0.0}}	e3da7e0b1a4f4db4
{"f":1652,"a":{"Joystick Move X":-0.9350730776786804,"Joystick Move Y":-0.35445499420166016,"Mouse X":0.09071121364831924}}	f36589113da66060
{"f":1653,"a":{"Joystick Move X":-0.9341461658477783,"Joystick Move Y":-0.3568905293941498,"Mouse X":0.0}}	acfdc2529bd8d635
{"f":1654,"a":{"Joystick Move X":-0.93337482213974,"Joystick Move Y":-0.35890311002731323,"Mouse X":0.09104778617620468}}	99db1753e7d5b6ec
{"f":1655,"a":{"Joystick Move X":-0.9324338436126709,"Joystick Move Y":-0.3613406717777252,"Mouse X":0.0}}	5225a91d30905597
{"f":1656,"a":{"Joystick Move X":-0.9316508173942566,"Joystick Move Y":-0.3633549213409424,"Mouse X":0.09139057248830795}}	ca769291a980fe73
{"f":1657,"a":{"Joystick Move X":-0.9306954741477966,"Joystick Move Y":-0.36579495668411255,"Mouse X":0.0}}	3e7a5769049248d4
{"f":1658,"a":{"Joystick Move X":-0.9299004077911377,"Joystick Move Y":-0.3678114116191864}}	a0d11b05cedced09
{"f":1659,"a":{"Joystick Move X":-0.9292411208152771,"Joystick Move Y":-0.36947396397590637,"Mouse X":0.0752098336815834}}	2a061f979090e2d8
{"f":1660,"a":{"Joystick Move X":-0.9284391403198242,"Joystick Move Y":-0.37148457765579224,"Mouse X":0.0}}	45854111b85e3ad8
{"f":1661,"a":{"Joystick Move X":-0.9277725219726563,"Joystick Move Y":-0.3731464445590973,"Mouse X":0.09209704399108887}}	c1308cd0d46746ac
{"f":1662,"a":{"Joystick Move X":-0.9269037246704102,"Joystick Move Y":-0.3752991557121277,"Mouse X":0.0}}	aaa220991fc04ed0
{"f":1663,"a":{"Joystick Move X":-0.9261810183525085,"Joystick Move Y":-0.3770792782306671,"Mouse X":0.09243345260620117}}	306264f909eceace
{"f":1664,"a":{"Joystick Move X":-0.925261378288269,"Joystick Move Y":-0.37933045625686646,"Mouse X":0.0}}	d7a6d473d1ae1b5c
{"f":1665,"a":{"Joystick Move X":-0.9244961142539978,"Joystick Move Y":-0.381191611289978,"Mouse X":0.09276330471038818}}	65dfcfd34813e765
{"f":1666,"a":{"Joystick Move X":-0.9235363006591797,"Joystick Move Y":-0.38351112604141235,"Mouse X":0.0}}	3fe4f1df895ca00c
{"f":1667,"a":{"Joystick Move X":-0.9227375984191895,"Joystick Move Y":-0.385428786277771,"Mouse X":0.09309270232915878}}	dec9d1ebc22fedb8
{"f":1668,"a":{"Joystick Move X":-0.9217451810836792,"Joystick Move Y":-0.3877960443496704,"Mouse X":0.0}}	e872f2626e08ae8d
{"f":1669,"a":{"Joystick Move X":-0.9209194779396057,"Joystick Move Y":-0.3897530138492584,"Mouse X":0.0934162363409996}}	18f43969b763e180
{"f":1670,"a":{"Joystick Move X":-0.9198997616767883,"Joystick Move Y":-0.39215368032455444,"Mouse X":0.0}}	4b69b6ad5f8d9b2c
{"f":1671,"a":{"Joystick Move X":-0.9190512299537659,"Joystick Move Y":-0.3941381573677063,"Mouse X":0.09373530000448227}}	eab14fd6a82b023d
{"f":1672,"a":{"Joystick Move X":-0.9180076122283936,"Joystick Move Y":-0.39656275510787964,"Mouse X":0.0}}	c58bdc2ffe71c7d3
{"f":1673,"a":{"Joystick Move X":-0.9171392321586609,"Joystick Move Y":-0.3985669016838074,"Mouse X":0.09405627101659775}}	95c53ded11542702
{"f":1674,"a":{"Joystick Move X":-0.9160741567611694,"Joystick Move Y":-0.40100884437561035,"Mouse X":0.0}}	5ba2caca845042c2
{"f":1675,"a":{"Joystick Move X":-0.9151878952980042,"Joystick Move Y":-0.40302735567092896,"Mouse X":0.09436573833227158}}	62ef7983d2471619
{"f":1676,"a":{"Joystick Move X":-0.9141030311584473,"Joystick Move Y":-0.4054819941520691,"Mouse X":0.0}}	b1eaaf3c28862fe6
{"f":1677,"a":{"Joystick Move X":-0.913200318813324,"Joystick Move Y":-0.4075110852718353,"Mouse X":0.0946807861328125}}	b273b643c58bce85
{"f":1678,"a":{"Joystick Move X":-0.9120967388153076,"Joystick Move Y":-0.4099750518798828,"Mouse X":0.0}}	f49842e54dd56187
{"f":1679,"a":{"Joystick Move X":-0.9111785888671875,"Joystick Move Y":-0.4120117425918579,"Mouse X":0.094990573823452}}	a6943dd2bd8f8295
{"f":1680,"a":{"Joystick Move X":-0.9100570678710938,"Joystick Move Y":-0.41448310017585754,"Mouse X":0.0}}	db9abb39eb41c715
{"f":1681,"a":{"Joystick Move X":-0.9091237783432007,"Joystick Move Y":-0.41652604937553406,"Mouse X":0.09529360383749008}}	b045208981720d79
{"f":1682,"a":{"Joystick Move X":-0.9079849720001221,"Joystick Move Y":-0.4190029203891754,"Mouse X":0.0}}	2f7ebb180bd10b16
{"f":1683,"a":{"Joystick Move X":-0.9070369601249695,"Joystick Move Y":-0.42105093598365784,"Mouse X":0.09559734910726547}}	8e7b746d12e806f8
{"f":1684,"a":{"Joystick Move X":-0.9058808088302612,"Joystick Move Y":-0.4235326051712036,"Mouse X":0.0}}	6ecc453758223ed9
{"f":1685,"a":{"Joystick Move X":-0.9049187898635864,"Joystick Move Y":-0.4255843162536621,"Mouse X":0.095889151096344}}	7fe1dcb05278994a
{"f":1686,"a":{"Joystick Move X":-0.9037457704544067,"Joystick Move Y":-0.4280695617198944,"Mouse X":0.0}}	1c96fbef8dfcd2b6
{"f":1687,"a":{"Joystick Move X":-0.9027697443962097,"Joystick Move Y":-0.43012410402297974,"Mouse X":0.09618733078241348}}	6ca5575a9c78e415
{"f":1688,"a":{"Joystick Move X":-0.9015798568725586,"Joystick Move Y":-0.432612806558609,"Mouse X":0.0}}	5b9fbdbe38c3b38f
{"f":1689,"a":{"Joystick Move X":-0.9005897045135498,"Joystick Move Y":-0.43467026948928833,"Mouse X":0.09647780656814575}}	9a17cf93d4baec57
{"f":1690,"a":{"Joystick Move X":-0.8993831276893616,"Joystick Move Y":-0.4371613562107086,"Mouse X":0.0}}	96e8cf265ffcd933
{"f":1691,"a":{"Joystick Move X":-0.8983790874481201,"Joystick Move Y":-0.4392208456993103,"Mouse X":0.09676382690668106}}	f1a85f0b5b1eb75b
{"f":1692,"a":{"Joystick Move X":-0.8971557021141052,"Joystick Move Y":-0.44171440601348877,"Mouse X":0.0}}	92c6c0791bf375b1
{"f":1693,"a":{"Joystick Move X":-0.8961375951766968,"Joystick Move Y":-0.4437762498855591,"Mouse X":0.09704867750406265}}	67892540a508f71c
{"f":1694,"a":{"Joystick Move X":-0.8948975801467896,"Joystick Move Y":-0.44627153873443604,"Mouse X":0.13109703361988068,"Mouse Y":0.10121465474367142}}	95ef66d85441a4af
{"f":1695,"a":{"Joystick Move X":-0.8933266401290894,"Joystick Move Y":-0.4494081735610962,"Mouse X":0.0,"Mouse Y":0.0}}	c63cf9bee5facb64
{"f":1696,"a":{"Joystick Move X":-0.8920170664787292,"Joystick Move Y":-0.4520016014575958,"Mouse X":0.0976044312119484}}	631ff823deeca20d
{"f":1697,"a":{"Joystick Move X":-0.8905245065689087,"Joystick Move Y":-0.454935222864151,"Mouse X":0.0}}	9a18bf1fa9386e7c
{"f":1698,"a":{"Joystick Move X":-0.8892820477485657,"Joystick Move Y":-0.4573592245578766,"Mouse X":0.09787728637456894}}	46887d68040469cf
{"f":1699,"a":{"Joystick Move X":-0.8878394365310669,"Joystick Move Y":-0.46015340089797974,"Mouse X":0.0}}	7715121b183e06b0
{"f":1700,"a":{"Joystick Move X":-0.8866387009620667,"Joystick Move Y":-0.4624628722667694,"Mouse X":0.09813686460256577}}	dd2c1e1f342c9b8e
{"f":1701,"a":{"Joystick Move X":-0.8852254748344421,"Joystick Move Y":-0.4651621878147125,"Mouse X":0.0}}	65ea68db43cf673a
{"f":1702,"a":{"Joystick Move X":-0.8840493559837341,"Joystick Move Y":-0.4673936665058136,"Mouse X":0.0983947291970253}}	869a939effdfbd93
{"f":1703,"a":{"Joystick Move X":-0.8826510906219482,"Joystick Move Y":-0.4700288474559784,"Mouse X":0.0}}	5a14a4ac20f8f438
{"f":1704,"a":{"Joystick Move X":-0.8814874291419983,"Joystick Move Y":-0.4722074270248413,"Mouse X":0.09865441173315048}}	cbd69d262400b97a
{"f":1705,"a":{"Joystick Move X":-0.8800943493843079,"Joystick Move Y":-0.47479891777038574,"Mouse X":0.0}}	7ea7f0f2bc1a5bb1
{"f":1706,"a":{"Joystick Move X":-0.8789347410202026,"Joystick Move Y":-0.4769420623779297,"Mouse X":0.09890154749155045}}	a7b690d156a17f0f
{"f":1707,"a":{"Joystick Move X":-0.8775399923324585,"Joystick Move Y":-0.47950345277786255,"Mouse X":0.0}}	594dc34d54635016
{"f":1708,"a":{"Joystick Move X":-0.876379132270813,"Joystick Move Y":-0.4816218316555023,"Mouse X":0.09915413707494736}}	60d14161049a4140
{"f":1709,"a":{"Joystick Move X":-0.8749778866767883,"Joystick Move Y":-0.4841628670692444,"Mouse X":0.0}}	1dacb2c66c4f3433
{"f":1710,"a":{"Joystick Move X":-0.8738114833831787,"Joystick Move Y":-0.48626476526260376,"Mouse X":0.09939076751470566}}	208f8f9e89b79aab
{"f":1711,"a":{"Joystick Move X":-0.8724004626274109,"Joystick Move Y":-0.4887917637825012,"Mouse X":0.0}}	cd48d5ce96647388
{"f":1712,"a":{"Joystick Move X":-0.8712260127067566,"Joystick Move Y":-0.4908820688724518,"Mouse X":0.09963709115982056}}	22dbe974a62f5deb
{"f":1713,"a":{"Joystick Move X":-0.8698030114173889,"Joystick Move Y":-0.49339908361434937,"Mouse X":0.0}}	f621353e08d2f2eb
{"f":1714,"a":{"Joystick Move X":-0.8686184883117676,"Joystick Move Y":-0.4954814910888672,"Mouse X":0.0998743399977684}}	7aed9aec1bcaa18f
{"f":1715,"a":{"Joystick Move X":-0.8671818971633911,"Joystick Move Y":-0.49799153208732605,"Mouse X":0.05001767352223396}}	e01250b6653e47d6
{"f":1716,"a":{"Joystick Move X":-0.8657568693161011,"Joystick Move Y":-0.500464916229248,"Mouse X":0.05008862540125847}}	b576489bd4e8c3ff
{"f":1717,"a":{"Joystick Move X":-0.864342212677002,"Joystick Move Y":-0.5029041171073914,"Mouse X":0.050138216465711594}}	bbc1b4731e708980
{"f":1718,"a":{"Joystick Move X":-0.8629353046417236,"Joystick Move Y":-0.5053144097328186,"Mouse X":0.0501963309943676}}	3406791c4a63f171
{"f":1719,"a":{"Joystick Move X":-0.8615334033966064,"Joystick Move Y":-0.50770103931427,"Mouse X":0.050252657383680344}}	932454594387e041
{"f":1720,"a":{"Joystick Move X":-0.8601340651512146,"Joystick Move Y":-0.5100679993629456,"Mouse X":0.05030377581715584}}	1bc81884b5a0ff61
{"f":1721,"a":{"Joystick Move X":-0.8587354421615601,"Joystick Move Y":-0.5124192237854004,"Mouse X":0.0503641776740551}}	3e3dc16c9966cfdd
{"f":1722,"a":{"Joystick Move X":-0.8573363423347473,"Joystick Move Y":-0.5147567391395569,"Mouse X":0.05041301250457764}}	575f77712d20b535
{"f":1723,"a":{"Joystick Move X":-0.8559354543685913,"Joystick Move Y":-0.5170827507972717,"Mouse X":0.0504632405936718}}	21ef0080b12bd09a
{"f":1724,"a":{"Joystick Move X":-0.8545318245887756,"Joystick Move Y":-0.5193989276885986,"Mouse X":0.05051702260971069}}	bf21b3f9b3d80701
{"f":1725,"a":{"Joystick Move X":-0.8531244397163391,"Joystick Move Y":-0.5217076539993286,"Mouse X":0.050568144768476486}}	d01d60e3e364bb6f
{"f":1726,"a":{"Joystick Move X":-0.8517125844955444,"Joystick Move Y":-0.5240091681480408,"Mouse X":0.050620537251234055}}	2c76f01467e0ef1b
{"f":1727,"a":{"Joystick Move X":-0.8502960801124573,"Joystick Move Y":-0.5263047218322754,"Mouse X":0.050669729709625244}}	b472acaf243373e2
{"f":1728,"a":{"Joystick Move X":-0.8488736748695374,"Joystick Move Y":-0.5285956859588623,"Mouse X":0.050721485167741776}}	57446a4c85e69e21
{"f":1729,"a":{"Joystick Move X":-0.8474457859992981,"Joystick Move Y":-0.530881941318512,"Mouse X":0.050768036395311356}}	71515b6bfc9837c4
{"f":1730,"a":{"Joystick Move X":-0.8460118174552917,"Joystick Move Y":-0.5331642627716064,"Mouse X":0.05081595852971077}}	292cdb6672d836c6
{"f":1731,"a":{"Joystick Move X":-0.844571053981781,"Joystick Move Y":-0.5354434847831726,"Mouse X":0.05086352303624153}}	d286d03237113ee5
{"f":1732,"a":{"Joystick Move X":-0.8431239128112793,"Joystick Move Y":-0.5377193689346313,"Mouse X":0.05091400817036629}}	334d62a772ef2324
{"f":1733,"a":{"Joystick Move X":-0.8416699171066284,"Joystick Move Y":-0.5399923324584961,"Mouse X":-0.202914297580719}}	13a09528efe45e75
{"f":1734,"a":{"Joystick Move X":-0.8414678573608398,"Joystick Move Y":-0.5403072237968445,"Mouse X":0.050887297838926315}}	09307e05ab7997f4
{"f":1735,"a":{"Joystick Move X":-0.841062605381012,"Joystick Move Y":-0.5409377217292786,"Mouse X":0.050875473767519}}	dd1f54e91aa18542
{"f":1736,"a":{"Joystick Move X":-0.8404722213745117,"Joystick Move Y":-0.5418546199798584,"Mouse X":0.05092925950884819}}	ac67160d15b17f46
{"f":1737,"a":{"Joystick Move X":-0.8397271633148193,"Joystick Move Y":-0.5430086255073547,"Mouse X":0.050988513976335526}}	a8fee02356d09b8e
{"f":1738,"a":{"Joystick Move X":-0.8388530015945435,"Joystick Move Y":-0.5443580150604248,"Mouse X":0.05103543400764465}}	a06feeca2476a89c
{"f":1739,"a":{"Joystick Move X":-0.8378713130950928,"Joystick Move Y":-0.5458678603172302,"Mouse X":0.051086049526929855}}	6fb894449981b097
{"f":1740,"a":{"Joystick Move X":-0.8367990255355835,"Joystick Move Y":-0.547510027885437,"Mouse X":0.05113653466105461}}	86761c57be885d70
{"f":1741,"a":{"Joystick Move X":-0.8356503844261169,"Joystick Move Y":-0.5492618083953857,"Mouse X":0.05118447542190552}}	2a521be3f22bda36
{"f":1742,"a":{"Joystick Move X":-0.8344374895095825,"Joystick Move Y":-0.5511025786399841,"Mouse X":0.05122820660471916}}	da6ee325a6e10e46
{"f":1743,"a":{"Joystick Move X":-0.8331696391105652,"Joystick Move Y":-0.5530173778533936,"Mouse X":0.05127042531967163}}	d9962d40f990c4da
{"f":1744,"a":{"Joystick Move X":-0.8318551778793335,"Joystick Move Y":-0.5549928545951843,"Mouse X":0.051311492919921875}}	22173a8cf661e806
{"f":1745,"a":{"Joystick Move X":-0.997743546962738,"Joystick Move Y":-0.06714025139808655,"Mouse X":0.051356375217437744}}	83a2c6e0e76b22f0
{"f":1746,"a":{"Joystick Move X":-0.9975733757019043,"Joystick Move Y":-0.06962332129478455,"Mouse X":0.05139694735407829}}	b4c4c0056c630f0f
{"f":1747,"a":{"Joystick Move X":-0.9967502355575562,"Joystick Move Y":-0.08055475354194641,"Mouse X":0.05936088040471077}}	3a8a63b56c6d6956
{"f":1748,"a":{"Joystick Move X":-0.9957744479179382,"Joystick Move Y":-0.0918329656124115,"Mouse X":0.05954311415553093}}	839a32b247d633c7
{"f":1749,"a":{"Joystick Move X":-0.994647741317749,"Joystick Move Y":-0.10332414507865906,"Mouse X":0.059690993279218674}}	12b252f57d043d9f
{"f":1750,"a":{"Joystick Move X":-0.9933639764785767,"Joystick Move Y":-0.11501356959342957,"Mouse X":0.05982564017176628}}	98267c0c05617baa
{"f":1751,"a":{"Joystick Move X":-0.9919167757034302,"Joystick Move Y":-0.12689071893692017,"Mouse X":0.05995267629623413}}	4d68c8726e0a1009
{"f":1752,"a":{"Joystick Move X":-0.990299642086029,"Joystick Move Y":-0.13894787430763245,"Mouse X":0.06007055565714836}}	4e05f253be304d23
{"f":1753,"a":{"Joystick Move X":-0.9885066151618958,"Joystick Move Y":-0.15117797255516052,"Mouse X":0.06018080189824104}}	588653bbedc5e3a9
{"f":1754,"a":{"Joystick Move X":-0.9865306615829468,"Joystick Move Y":-0.16357678174972534,"Mouse X":0.06028467416763306}}	75ee3145dbef8f45
{"f":1755,"a":{"Joystick Move X":-0.9405548572540283,"Joystick Move Y":0.3396417200565338,"Mouse X":0.0603739432990551}}	e13e92654e85b7f7
{"f":1756,"a":{"Joystick Move X":-0.9448713064193726,"Joystick Move Y":0.32744190096855164,"Mouse X":0.0604502372443676}}	01ebec31f416ff07
{"f":1757,"a":{"Joystick Move X":-0.9512726068496704,"Joystick Move Y":0.3083512783050537,"Mouse X":0.059007007628679276}}	343781d6b7f80e60
{"f":1758,"a":{"Joystick Move X":-0.9573560953140259,"Joystick Move Y":0.28891056776046753,"Mouse X":0.059439223259687424}}	81377ed1d78099ff
{"f":1759,"a":{"Joystick Move X":-0.9630895853042603,"Joystick Move Y":0.26918092370033264,"Mouse X":0.05996640399098396}}	394acddc22782430
{"f":1760,"a":{"Joystick Move X":-0.9684617519378662,"Joystick Move Y":0.2491624653339386,"Mouse X":0.06048381328582764}}	11c38e39806a1e9c
{"f":1761,"a":{"Joystick Move X":-0.9734606742858887,"Joystick Move Y":0.22885429859161377,"Mouse X":0.060973864048719406}}	ba6c5b3ebc3ab709
{"f":1762,"a":{"Joystick Move X":-0.9780738353729248,"Joystick Move Y":0.208258718252182,"Mouse X":0.13459931313991547,"Mouse Y":-0.059673409909009933}}	38831263c6709f24
{"f":1763,"a":{"Joystick Move X":-0.982413649559021,"Joystick Move Y":0.1867176592350006,"Mouse X":0.062086742371320724,"Mouse Y":0.0}}	08c0426ae39f395e
{"f":1764,"a":{"Joystick Move X":-0.9862942099571228,"Joystick Move Y":0.1649962067604065,"Mouse X":0.06251450628042221}}	9e38681c08b73c87
{"f":1765,"a":{"Joystick Move X":-0.98971027135849,"Joystick Move Y":0.14308616518974304,"Mouse X":0.0629323348402977}}	59584815ded3ff32
{"f":1766,"a":{"Joystick Move X":-0.9926552772521973,"Joystick Move Y":0.12097734212875366,"Mouse X":0.06333515793085098}}	02197dbefd5aa142
{"f":1767,"a":{"Joystick Move X":-0.9951211214065552,"Joystick Move Y":0.09866070747375488,"Mouse X":0.06371422857046127}}	117ab879245cc404
{"f":1768,"a":{"Joystick Move X":-0.9970977306365967,"Joystick Move Y":0.07613185048103333,"Mouse X":0.06407471746206284}}	564a1a8125013f06
{"f":1769,"a":{"Joystick Move X":-0.9985738396644592,"Joystick Move Y":0.05338826775550842,"Mouse X":0.06439604610204697}}	c8c06c2db64c29ea
{"f":1770,"a":{"Joystick Move X":-0.9995369911193848,"Joystick Move Y":0.030429154634475708,"Mouse X":0.0646967664361}}	1b0a634a47dbb1ce
{"f":1771,"a":{"Joystick Move X":-0.9999736547470093,"Joystick Move Y":0.007256269454956055,"Mouse X":0.06498489528894424}}	aef5082c55b9bdf0
{"f":1772,"a":{"Joystick Move X":-0.9998699426651001,"Joystick Move Y":-0.016126930713653564,"Mouse X":0.0}}	915841f4b2576247
{"f":1773,"a":{"Joystick Move X":-0.9992344379425049,"Joystick Move Y":-0.039119452238082886,"Mouse X":0.09445959329605103}}	2e41c559ada06b7c
{"f":1774,"a":{"Joystick Move X":-0.9980338215827942,"Joystick Move Y":-0.06267660856246948,"Mouse X":0.0}}	d957b0c6ea4e4af2
{"f":1775,"a":{"Joystick Move X":-0.996306300163269,"Joystick Move Y":-0.08587071299552917,"Mouse X":0.09510340541601181}}	f2d0366a51f1efe9
{"f":1776,"a":{"Joystick Move X":-0.9939701557159424,"Joystick Move Y":-0.10965031385421753,"Mouse X":0.0}}	48f2d0f15d0ebf08
{"f":1777,"a":{"Joystick Move X":-0.9911054372787476,"Joystick Move Y":-0.13307863473892212,"Mouse X":0.09552063792943954}}	1ae9759548baaeab
{"f":1778,"a":{"Joystick Move X":-0.9875830411911011,"Joystick Move Y":-0.15709730982780457,"Mouse X":0.0}}	246d949002c3e308
{"f":1779,"a":{"Joystick Move X":-0.9835264682769775,"Joystick Move Y":-0.18076443672180176,"Mouse X":0.09570745378732681}}	c9d1e045508597ef
{"f":1780,"a":{"Joystick Move X":-0.9787594079971313,"Joystick Move Y":-0.20501208305358887,"Mouse X":0.0}}	c9890f3ebd57d40c
{"f":1781,"a":{"Joystick Move X":-0.9734494686126709,"Joystick Move Y":-0.2289019227027893,"Mouse X":0.0956500992178917}}	c1e91f2546f1e8f7
{"f":1782,"a":{"Joystick Move X":-0.9673740863800049,"Joystick Move Y":-0.2533521354198456,"Mouse X":0.0}}	a38307d4d893f14c
{"f":1783,"a":{"Joystick Move X":-0.9607455134391785,"Joystick Move Y":-0.27743133902549744,"Mouse X":0.09533601999282837}}	0419a035e4a88ec8
{"f":1784,"a":{"Joystick Move X":-0.9532952308654785,"Joystick Move Y":-0.3020400106906891,"Mouse X":0.0}}	146fcf752ec4da7c
{"f":1785,"a":{"Joystick Move X":-0.9452797174453735,"Joystick Move Y":-0.3262610137462616,"Mouse X":0.09474486112594604}}	55e3a6bdb5ea7355
{"f":1786,"a":{"Joystick Move X":-0.9363861680030823,"Joystick Move Y":-0.350971519947052,"Mouse X":0.0}}	25cfccd43374f7a1
{"f":1787,"a":{"Joystick Move X":-0.9269143342971802,"Joystick Move Y":-0.3752731680870056,"Mouse X":0.0938573107123375}}	61aeab545c1e5f93
{"f":1788,"a":{"Joystick Move X":-0.9165077805519104,"Joystick Move Y":-0.40001702308654785,"Mouse X":0.0}}	1c86b6a92a3885b0
{"f":1789,"a":{"Joystick Move X":-0.905508279800415,"Joystick Move Y":-0.4243287742137909,"Mouse X":0.09266146272420883}}	7dea313ca19cc428
{"f":1790,"a":{"Joystick Move X":-0.89351886510849,"Joystick Move Y":-0.4490257799625397,"Mouse X":0.0}}	ead6d1d6d462282e
{"f":1791,"a":{"Joystick Move X":-0.8809208869934082,"Joystick Move Y":-0.4732635021209717,"Mouse X":0.09113496541976929}}	bc7ac6de534ecc9e
{"f":1792,"a":{"Joystick Move X":-0.8672792315483093,"Joystick Move Y":-0.4978220462799072,"Mouse X":0.0}}	005dc7b831f13564
{"f":1793,"a":{"Joystick Move X":-0.8530128002166748,"Joystick Move Y":-0.5218899250030518,"Mouse X":0.0892830491065979}}	f4b7300cda064e77
{"f":1794,"a":{"Joystick Move X":-0.8376506567001343,"Joystick Move Y":-0.5462063550949097,"Mouse X":0.0}}	e6d5372ad7f5ea87
{"f":1795,"a":{"Joystick Move X":-0.821645975112915,"Joystick Move Y":-0.569998025894165,"Mouse X":0.0870775356888771}}	8e4ee208f84cc70f
{"f":1796,"a":{"Joystick Move X":-0.8044977188110352,"Joystick Move Y":-0.5939556956291199,"Mouse X":0.0}}	57805fa8974bd35a
{"f":1797,"a":{"Joystick Move X":-0.7866870164871216,"Joystick Move Y":-0.6173520684242249,"Mouse X":0.08449838310480118}}	e9de183214881ab1
{"f":1798,"a":{"Joystick Move X":-0.7745027542114258,"Joystick Move Y":-0.6325705051422119,"Mouse X":0.0}}	53be7652daca4ae0
{"f":1799,"a":{"Joystick Move X":-0.7667052745819092,"Joystick Move Y":-0.6419993042945862}}	c47a760bfc77dbec
{"f":1800,"a":{"Joystick Move X":-0.7580996155738831,"Joystick Move Y":-0.6521387100219727,"Mouse X":0.08741780370473862}}	b0af0285d4206824
{"f":1801,"a":{"Joystick Move X":-0.7478854060173035,"Joystick Move Y":-0.6638279557228088,"Mouse X":0.0}}	40ba80e169af042a
{"f":1802,"a":{"Joystick Move X":-0.7364646792411804,"Joystick Move Y":-0.6764760613441467,"Mouse X":0.05273938179016113}}	c96d97cae4f86755
{"f":1803,"a":{"Joystick Move X":-0.7233197093009949,"Joystick Move Y":-0.6905132532119751,"Mouse X":0.0}}	569c767753dc5289
{"f":1804,"a":{"Joystick Move X":-0.7086479663848877,"Joystick Move Y":-0.7055622339248657,"Mouse X":0.06377407163381577}}	e9d3b8bc74661e8e
{"f":1805,"a":{"Joystick Move X":-0.6919066309928894,"Joystick Move Y":-0.7219869494438171,"Mouse X":0.0}}	5038631cef92c4aa
{"f":1806,"a":{"Joystick Move X":-0.6735134124755859,"Joystick Move Y":-0.7391749620437622,"Mouse X":0.07604219764471054}}	b15fb6801d7e7f99
{"f":1807,"a":{"Joystick Move X":-0.6530043482780457,"Joystick Move Y":-0.7573540210723877,"Mouse X":0.0}}	79261f0bf3662684
{"f":1808,"a":{"Joystick Move X":0.775644063949585,"Joystick Move Y":-0.631170392036438,"Mouse X":0.08181912451982498}}	b5b56b89097826ce
{"f":1809,"a":{"Joystick Move X":-0.12931522727012634,"Joystick Move Y":-0.9916036128997803,"Mouse X":0.0}}	94b9baff9429f038
{"f":1810,"a":{"Joystick Move X":-0.13469257950782776,"Joystick Move Y":-0.9908874034881592}}	cad667e72f21565c
{"f":1811,"a":{"Joystick Move X":-0.11356967687606812,"Joystick Move Y":-0.9935300350189209,"Mouse X":0.05788208171725273}}	df693e5ac8efdc6e
{"f":1812,"a":{"Joystick Move X":-0.09017977118492126,"Joystick Move Y":-0.9959254860877991,"Mouse X":0.0}}	0ff9174c80c60ff0
{"f":1813,"a":{"Joystick Move X":-0.06594479084014893,"Joystick Move Y":-0.9978233575820923,"Mouse X":0.05585755780339241}}	2e86622328b7ff55
{"f":1814,"a":{"Joystick Move X":-0.04154232144355774,"Joystick Move Y":-0.9991366863250732,"Mouse X":0.0}}	be39493f0a341882
{"f":1815,"a":{"Joystick Move X":-0.016466915607452393,"Joystick Move Y":-0.999864399433136}}	852cbe0c403cd65f
{"f":1816,"a":{"Joystick Move X":0.00861448049545288,"Joystick Move Y":-0.9999629855155945,"Mouse X":0.07211446762084961}}	86fc84188874e297
{"f":1817,"a":{"Joystick Move X":0.034330785274505615,"Joystick Move Y":-0.9994105100631714,"Mouse X":0.0}}	58ec93079ab24bda
{"f":1818,"a":{"Joystick Move X":0.05988234281539917,"Joystick Move Y":-0.9982054233551025}}	2ae07b7307602ff1
{"f":1819,"a":{"Joystick Move X":0.08523526787757874,"Joystick Move Y":-0.9963608384132385,"Mouse X":0.0708942711353302}}	ede5df7e1ed7ffae
{"f":1820,"a":{"Joystick Move X":0.11100351810455322,"Joystick Move Y":-0.993820071220398,"Mouse X":0.0}}	b50fdd70df78ae57
{"f":1821,"a":{"Joystick Move X":0.1364004909992218,"Joystick Move Y":-0.9906537532806396}}	f085659140fac4e0
{"f":1822,"a":{"Joystick Move X":0.6332124471664429,"Joystick Move Y":-0.7739779949188232,"Mouse X":0.06743127852678299}}	20c30a8103614e89
{"f":1823,"a":{"Joystick Move X":0.6527777314186096,"Joystick Move Y":-0.757549524307251,"Mouse X":0.0}}	55557abc774ae71a
{"f":1824,"a":{"Joystick Move X":0.6608983278274536,"Joystick Move Y":-0.7504754662513733}}	f08d13e0df9e304d
{"f":1825,"a":{"Joystick Move X":0.669139564037323,"Joystick Move Y":-0.7431367635726929}}	233bafa0b05604ff
{"f":1826,"a":{"Joystick Move X":0.6779585480690002,"Joystick Move Y":-0.7351001501083374}}	dd8d84d573817351
{"f":1827,"a":{"Joystick Move X":0.6874188184738159,"Joystick Move Y":-0.7262612581253052,"Mouse X":0.058542925864458084}}	1bc6cbf0dec5d80d
{"f":1828,"a":{"Joystick Move X":0.6979356408119202,"Joystick Move Y":-0.7161604762077332,"Mouse X":0.0}}	68aa6379cb8b4822
{"f":1829,"a":{"Joystick Move X":0.7090567350387573,"Joystick Move Y":-0.7051514387130737}}	62b7fb51bcccaddf
{"f":1830,"a":{"Joystick Move X":0.7207425832748413,"Joystick Move Y":-0.693202793598175}}	a4fce3144f34493f
{"f":1831,"a":{"Joystick Move X":0.732906699180603,"Joystick Move Y":-0.6803291440010071}}	ab0e6da6cfa8f8fc
{"f":1832,"a":{"Joystick Move X":0.7453888654708862,"Joystick Move Y":-0.6666299104690552}}	5dd91dc751c45549
{"f":1833,"a":{"Joystick Move X":0.7576820254325867,"Joystick Move Y":-0.6526238322257996}}	ec469c57b0ff15d5
{"f":1834,"a":{"Joystick Move X":0.769343376159668,"Joystick Move Y":-0.6388354897499084}}	3f66f321fcfd5dd6
{"f":1835,"a":{"Joystick Move X":0.7801147699356079,"Joystick Move Y":-0.6256364583969116,"Mouse X":0.08879101276397705}}	ed6003e124617724
{"f":1836,"a":{"Joystick Move X":0.7898733615875244,"Joystick Move Y":-0.6132699847221375,"Mouse X":0.0}}	e10c7ceb472370b1
{"f":1837,"a":{"Joystick Move X":0.797289252281189,"Joystick Move Y":-0.6035974025726318}}	3a66db666ecf1763
{"f":1838,"a":{"Joystick Move X":0.8008453845977783,"Joystick Move Y":-0.5988712310791016,"Mouse X":-0.08611071109771729}}	f70248e22c8cf4bd
{"f":1839,"a":{"Joystick Move X":0.8008849024772644,"Joystick Move Y":-0.598818302154541,"Mouse X":0.0}}	aea9a29cd97d8801
{"f":1840,"a":{"Joystick Move X":0.8007884621620178,"Joystick Move Y":-0.5989474058151245,"Mouse X":-0.08220627158880234}}	5bb676fddf9a969e
{"f":1841,"a":{"Joystick Move X":0.8002508878707886,"Joystick Move Y":-0.5996652841567993,"Mouse X":0.0}}	afedcea56062cafb
{"f":1842,"a":{"Joystick Move X":0.7997832298278809,"Joystick Move Y":-0.600288987159729,"Mouse X":-0.08260519802570343}}	3248435dfb06179f
{"f":1843,"a":{"Joystick Move X":0.79893958568573,"Joystick Move Y":-0.6014114022254944,"Mouse X":0.0}}	e5f0127232c47316
{"f":1844,"a":{"Joystick Move X":0.7982144355773926,"Joystick Move Y":-0.6023733615875244,"Mouse X":-0.08280853182077408}}	7928dca5e93bb374
{"f":1845,"a":{"Joystick Move X":0.7971534132957458,"Joystick Move Y":-0.6037769317626953,"Mouse X":0.0}}	3df66e1bf6641d35
{"f":1846,"a":{"Joystick Move X":0.7962439060211182,"Joystick Move Y":-0.6049757599830627,"Mouse X":-0.08182350546121597}}	dbaefa01a65cfa62
{"f":1847,"a":{"Joystick Move X":0.7950310111045837,"Joystick Move Y":-0.6065687537193298,"Mouse X":0.0}}	f19d7ba7cfdfe9ab
{"f":1848,"a":{"Joystick Move X":0.7939894199371338,"Joystick Move Y":-0.6079316139221191,"Mouse X":-0.07952290773391724}}	cedadd8ab96f4b9e
{"f":1849,"a":{"Joystick Move X":0.7926751375198364,"Joystick Move Y":-0.6096442937850952,"Mouse X":0.0}}	7e26d7f3cffc7b3f
{"f":1850,"a":{"Joystick Move X":0.7915414571762085,"Joystick Move Y":-0.611115574836731,"Mouse X":-0.07802527397871017}}	faafa0c96590aadb
{"f":1851,"a":{"Joystick Move X":0.7901525497436523,"Joystick Move Y":-0.612910270690918,"Mouse X":0.0}}	2fc139f232ef400f
{"f":1852,"a":{"Joystick Move X":0.7889450192451477,"Joystick Move Y":-0.6144638061523438,"Mouse X":-0.07663542777299881}}	40e06ad62a5e403c
{"f":1853,"a":{"Joystick Move X":0.7874919176101685,"Joystick Move Y":-0.6163249015808105,"Mouse X":0.0}}	721e06ca50434a27
{"f":1854,"a":{"Joystick Move X":0.786211371421814,"Joystick Move Y":-0.6179577112197876,"Mouse X":-0.07534133642911911}}	07d00955acf7b354
{"f":1855,"a":{"Joystick Move X":0.7846862077713013,"Joystick Move Y":-0.6198931932449341,"Mouse X":0.0}}	3da0ac49f91f77ea
{"f":1856,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":-0.07414668053388596}}	54a8031b909dae36
{"f":1857,"a":{"Mouse X":0.0}}	c5e9538d99c5c556
{"f":1866,"a":{"Mouse X":-0.05143578350543976}}	a9e3611940d4f34c
{"f":1867,"a":{"Mouse X":0.0}}	00f9b801d826b5bb
{"f":1920,"a":{"Mouse X":-2.280256509780884,"Mouse Y":-0.10902593284845352}}	796b607ccf86958d
{"f":1921,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	332d067e4285f9b8
{"f":1925,"a":{"Mouse X":-0.06105883792042732}}	8d93a8ae453fb6f4
{"f":1926,"a":{"Mouse X":0.0}}	a92ed037f44ce993
{"f":1928,"a":{"Mouse X":-0.058241844177246094,"Mouse Y":-0.1346585750579834}}	c0e642192618859f
{"f":1929,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	fc4f0e0b26da7190
{"f":1933,"a":{"Mouse X":-0.06088179349899292}}	8ea1e508689985ac
{"f":1934,"a":{"Mouse X":0.0}}	186b0fa1a4f1b596
{"f":1941,"a":{"Mouse X":-0.05074863135814667}}	155dec829d341401
{"f":1942,"a":{"Mouse X":0.0}}	798d2a7852743305
{"f":1955,"a":{"Mouse X":-0.05245023965835571}}	b0f74c0f8082ce8e
{"f":1956,"a":{"Mouse X":0.0}}	98cef0f9b01c5fa2
{"f":1967,"a":{"Mouse X":-0.05233923718333244}}	42784b787f4f56d1
{"f":1968,"a":{"Mouse X":0.11752814799547195,"Mouse Y":-0.052411552518606186}}	9aebea37a60f5d25
{"f":1969,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	ed454c2d8f38837c
{"f":2049,"a":{"Mouse X":0.1786910742521286,"Mouse Y":0.27019938826560974}}	4dcc4f86ac474be3
{"f":2050,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	9d9ed3ea4a288d50
{"f":2052,"a":{"Mouse X":-0.09295514971017838}}	ac8db447c871a244
{"f":2053,"a":{"Mouse X":0.0}}	8a69634f468518c7
{"f":2057,"a":{"Mouse X":-0.05079613998532295}}	26f4d392e20c60ab
{"f":2058,"a":{"Mouse X":0.0}}	545ebe5c8fb3d4d8
{"f":2062,"a":{"Mouse X":-0.056992918252944946}}	0d2b06a6e6262462
{"f":2063,"a":{"Mouse X":0.0}}	13e678746259c462
{"f":2067,"a":{"Mouse X":-0.05935613811016083}}	07b7bdfe17c5f67d
{"f":2068,"a":{"Mouse X":0.0}}	19a0eda0e7574f4d
{"f":2072,"a":{"Mouse X":-0.06023556366562843}}	e0351ab05da93995
{"f":2073,"a":{"Mouse X":0.0}}	68e4055c98d774a5
{"f":2077,"a":{"Mouse X":-0.060565363615751266}}	13c73210472ed8eb
{"f":2078,"a":{"Mouse X":0.0}}	40e89396f5fc8eea
{"f":2082,"a":{"Mouse X":-0.06066857650876045}}	5adc1413bf0a54e3
{"f":2083,"a":{"Mouse X":0.0}}	52774dbe184e6390
{"f":2087,"a":{"Mouse X":-0.0606958381831646}}	a4e8c6a98ec1880b
{"f":2088,"a":{"Mouse X":0.0}}	99445bb626008c2f
{"f":2092,"a":{"Mouse X":-0.06068633869290352}}	8f8b5dad80c81169
{"f":2093,"a":{"Mouse X":0.0}}	d7612ae6a9fcaf1b
{"f":2097,"a":{"Mouse X":-0.0606667660176754}}	d84180d3dc8f2801
{"f":2098,"a":{"Mouse X":0.0}}	f819cfd90b38184c
{"f":2102,"a":{"Mouse X":-0.06063595414161682}}	88ec8887379dcb90
{"f":2103,"a":{"Mouse X":0.0}}	0b54199719a7672d
{"f":2106,"a":{"Mouse X":-0.1745717078447342,"Mouse Y":-0.06278654932975769}}	a60e82ec80cf09a8
{"f":2107,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	79664b32e383de69
{"f":2111,"a":{"Mouse X":-0.06054719164967537}}	17fa5176535ba6e3
{"f":2112,"a":{"Mouse X":0.0}}	de7d3e124a65cd37
{"f":2116,"a":{"Mouse X":-0.060513924807310104}}	b3fc97fd0cb721b0
{"f":2117,"a":{"Mouse X":0.0}}	12704d049f05534e
{"f":2121,"a":{"Mouse X":-0.060482051223516464}}	8af891c396c49733
{"f":2122,"a":{"Mouse X":0.0}}	1f1e32e9ede85622
{"f":2139,"a":{"Mouse X":0.13494090735912323}}	23c4349be82a2c0b
{"f":2140,"a":{"Mouse X":0.0}}	c696be0eded7a686
{"f":2150,"a":{"Mouse X":0.051792461425065994}}	5e63fc3802f4bc80
{"f":2151,"a":{"Mouse X":0.0}}	607961730c264b6c
{"f":2161,"a":{"Mouse X":0.05338076874613762}}	f4b65d143b928f2d
{"f":2162,"a":{"Mouse X":0.0}}	53f45ff4c1a9392e
{"f":2172,"a":{"Mouse X":0.055059660226106644}}	5e8ce376f32f4b64
{"f":2173,"a":{"Mouse X":0.0}}	d3bcbcb1d6e7c8d0
{"f":2190,"a":{"Mouse X":0.05098972097039223}}	d78b9aa90fabdb4e
{"f":2191,"a":{"Mouse X":0.0}}	9a6a60dba3af35f8
{"f":2200,"a":{"Mouse X":0.053687985986471176}}	070dff5eee0d945f
{"f":2201,"a":{"Mouse X":0.0}}	926707b881e8e458
{"f":2210,"a":{"Mouse X":0.05529859662055969}}	43ea1874095d0a31
{"f":2211,"a":{"Mouse X":0.0}}	ba740f4c6f8c107f
{"f":2223,"a":{"Mouse X":0.05359211936593056}}	f09f796e8752f802
{"f":2224,"a":{"Mouse X":0.0}}	7bbcb4d5e71a260f
{"f":2232,"a":{"Mouse X":0.052983853965997696}}	43e1515eae00ccbb
{"f":2233,"a":{"Mouse X":0.0}}	d3bf45fb5f9e5967
{"f":2250,"a":{"Mouse X":0.12331771850585938}}	ceaab618fb986fac
{"f":2251,"a":{"Mouse X":0.0}}	1b5d6572d4e4d98b
{"f":2270,"a":{"Mouse X":0.052176956087350845}}	a489929e3db3904d
{"f":2271,"a":{"Mouse X":0.0}}	e9eb6ac7e0f0e769
{"f":2335,"a":{"Mouse X":0.4499204158782959}}	faf9a83aa4277846
{"f":2336,"a":{"Mouse X":0.0}}	b57a5f68ed15b8a3
{"f":2340,"a":{"Mouse X":-0.06090058758854866}}	81bfc268a8ff6516
{"f":2341,"a":{"Mouse X":0.0}}	b3f9ef4e8be24c79
{"f":2345,"a":{"Mouse X":-0.06089749559760094}}	56b73589afdf8624
{"f":2346,"a":{"Mouse X":0.0}}	5beaac76aaaedff2
{"f":2349,"a":{"Mouse X":-0.1607174128293991}}	935328910cc2d432
{"f":2350,"a":{"Mouse X":0.0}}	bb2339a7603b734f
{"f":2354,"a":{"Mouse X":-0.0608489066362381}}	80976bd9d3390a4e
{"f":2355,"a":{"Mouse X":0.0}}	08148d29538092a6
{"f":2359,"a":{"Mouse X":-0.06082659587264061}}	f968e24bd467f6e8
{"f":2360,"a":{"Mouse X":0.0}}	c4035aa935005f2e
{"f":2364,"a":{"Mouse X":-0.060798000544309616}}	8de4eafa2f85ff53
{"f":2365,"a":{"Mouse X":0.0}}	3e1718c501296e17
{"f":2369,"a":{"Mouse X":-0.060781192034482956}}	51c37f2888e71edd
{"f":2370,"a":{"Mouse X":0.0}}	0a4d8f31a8449ca1
{"f":2374,"a":{"Mouse X":-0.0607544369995594}}	eb417cc014eb1249
{"f":2375,"a":{"Mouse X":0.0}}	43cbb7664a3eeed0
{"f":2379,"a":{"Mouse X":-0.06073407456278801}}	c5c0730bcb091d59
{"f":2380,"a":{"Mouse X":0.0}}	43732108633af0a8
{"f":2384,"a":{"Mouse X":-0.06070064380764961}}	509744464f53362c
{"f":2385,"a":{"Mouse X":0.0}}	721b53fcbd60b119
{"f":2387,"a":{"Mouse X":-0.12496871501207352}}	d5411f1b24213ca9
{"f":2388,"a":{"Mouse X":0.0}}	598ef63d17d4caa0
{"f":2392,"a":{"Mouse X":-0.06063177064061165}}	b51d06cf19d720a7
{"f":2393,"a":{"Mouse X":0.0}}	a32226bec26eedf4
{"f":2397,"a":{"Mouse X":-0.06060422584414482}}	6a54931cec02c617
{"f":2398,"a":{"Mouse X":0.0}}	9f8d0cdca5700613
{"f":2402,"a":{"Mouse X":-0.060568735003471375}}	805617286417f74a
{"f":2403,"a":{"Mouse X":0.0}}	0ad3213b621316ec
{"f":2407,"a":{"Mouse X":-0.06053260341286659}}	e665319bcdb107a5
{"f":2408,"a":{"Mouse X":0.0}}	90caace9a25ecbbb
{"f":2412,"a":{"Mouse X":-0.06050054356455803}}	40bc26f173e656a2
{"f":2413,"a":{"Mouse X":0.0}}	c60b87b9208c9d37
{"f":2417,"a":{"Mouse X":-0.060471177101135254}}	31d48e6f3bd4ab87
{"f":2418,"a":{"Mouse X":0.0}}	e8406ff336fc2348
{"f":2420,"a":{"Mouse X":0.11278406530618668}}	546ac9bb67e9517d
{"f":2421,"a":{"Mouse X":0.0}}	baf26ffac60a9aa8
{"f":2425,"a":{"Mouse X":-0.06045426428318024}}	97ae1a09b75d50c4
{"f":2426,"a":{"Mouse X":0.0}}	efc5247ccfab5e23
{"f":2430,"a":{"Mouse X":-0.060411494225263596}}	d8c18022d9f962d2
{"f":2431,"a":{"Joystick Move X":-0.7723239660263062,"Joystick Move Y":0.6352289319038391,"Mouse X":0.0}}	7b3a99867806a1cb
{"f":2432,"a":{"Joystick Move X":-0.7719632387161255,"Joystick Move Y":0.6356672048568726}}	f967dd8c511bedc7
{"f":2433,"a":{"Joystick Move X":-0.7599014639854431,"Joystick Move Y":0.6500383615493774}}	d583a06b18b3c75d
{"f":2434,"a":{"Joystick Move X":-0.7468429803848267,"Joystick Move Y":0.6650004386901855}}	e5f59e63cf99f289
{"f":2435,"a":{"Joystick Move X":-0.7330721616744995,"Joystick Move Y":0.6801508665084839}}	5e173c2f620e10a9
{"f":2436,"a":{"Joystick Move X":-0.7185381054878235,"Joystick Move Y":0.6954876184463501,"Mouse Y":-0.17479075491428375}}	e024175d7e1dbe77
{"f":2437,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse Y":0.0}}	be1142aaf25dd925
{"f":2526,"b":{"Reload":true}}	fee6d960c38de0cd
{"f":2527,"b":{"Reload":false}}	a96d3672cf22dd93
{"f":2556,"a":{"Joystick Move X":-0.6862895488739014,"Joystick Move Y":0.7273284792900085,"Mouse X":0.6666666865348816,"Mouse Y":0.14255012571811676}}	9a17d7ec326ad1b5
{"f":2557,"a":{"Joystick Move X":-0.6907196044921875,"Joystick Move Y":0.7231227159500122,"Mouse Y":0.0}}	58ff0bd21dfbf2c8
{"f":2558,"a":{"Joystick Move X":-0.22582799196243286,"Joystick Move Y":0.9741671681404114}}	ab9c0b70eeb2c4f3
{"f":2559,"a":{"Joystick Move X":-0.21752119064331055,"Joystick Move Y":0.9760555624961853}}	6f640c1e23b8541f
{"f":2560,"a":{"Joystick Move X":-0.23536327481269836,"Joystick Move Y":0.9719074964523315}}	a57745121242c948
{"f":2561,"a":{"Joystick Move X":-0.7059061527252197,"Joystick Move Y":0.7083054184913635}}	c579d41e72ab98d9
{"f":2562,"a":{"Joystick Move X":-0.7119613289833069,"Joystick Move Y":0.7022186517715454,"Mouse X":0.5147517323493958}}	0a8d5df423f887b7
{"f":2563,"a":{"Joystick Move X":-0.7096143364906311,"Joystick Move Y":0.7045903205871582,"Mouse X":0.46664634346961975}}	5b5c0869555b0f9f
{"f":2564,"a":{"Joystick Move X":-0.7036125659942627,"Joystick Move Y":0.7105838656425476,"Mouse X":0.4666886329650879}}	94e06a40937b8da0
{"f":2565,"a":{"Joystick Move X":-0.6938009262084961,"Joystick Move Y":0.720166802406311,"Mouse X":0.46663713455200195}}	622fd1d63d5fb958
{"f":2566,"a":{"Joystick Move X":-0.6813089847564697,"Joystick Move Y":0.7319958806037903,"Mouse X":0.4667080342769623}}	1b7bc93809e3f30a
{"f":2567,"a":{"Joystick Move X":-0.20359739661216736,"Joystick Move Y":0.9790546894073486,"Mouse X":0.4666701853275299}}	fee11f1a12639b22
{"f":2568,"a":{"Joystick Move X":-0.17923831939697266,"Joystick Move Y":0.9838056564331055,"Mouse X":0.4666396677494049}}	e43347fbe523d4d8
{"f":2569,"a":{"Joystick Move X":-0.16642436385154724,"Joystick Move Y":0.9860541820526123,"Mouse X":0.4666954576969147}}	533e0244357ab2be
{"f":2570,"a":{"Joystick Move X":-0.153359055519104,"Joystick Move Y":0.9881705045700073,"Mouse X":0.4666600227355957}}	937b087c5d65cc2a
{"f":2571,"a":{"Joystick Move X":-0.13983994722366333,"Joystick Move Y":0.9901741743087769,"Mouse X":0.4666938781738281}}	ac360747b326c7a2
{"f":2572,"a":{"Joystick Move X":-0.12409624457359314,"Joystick Move Y":0.9922701716423035,"Mouse X":0.4666474759578705}}	bc4759ba499690c9
{"f":2573,"a":{"Joystick Move X":-0.10617434978485107,"Joystick Move Y":0.9943475723266602,"Mouse X":0.4666379392147064}}	c267d55a79ab0cdf
{"f":2574,"a":{"Joystick Move X":-0.08646655082702637,"Joystick Move Y":0.9962548017501831,"Mouse X":0.4666937291622162}}	d5cd657e173a15f5
{"f":2575,"a":{"Joystick Move X":-0.06566256284713745,"Joystick Move Y":0.9978418946266174,"Mouse X":0.4666481018066406}}	f151c7464ca5414a
{"f":2576,"a":{"Joystick Move X":-0.04542958736419678,"Joystick Move Y":0.9989675283432007,"Mouse X":0.4666801989078522}}	6ddfb9031cb475ce
{"f":2577,"a":{"Joystick Move X":-0.030176103115081787,"Joystick Move Y":0.999544620513916,"Mouse X":0.46668800711631775}}	1f5e1c44cce00c60
{"f":2578,"a":{"Joystick Move X":-0.019299238920211792,"Joystick Move Y":0.9998137950897217,"Mouse X":0.4666457176208496}}	9966f1772a7d2bac
{"f":2579,"a":{"Joystick Move X":-0.020254462957382202,"Joystick Move Y":0.9997949004173279,"Mouse X":0.46669211983680725}}	7274483046daf4dd
{"f":2580,"a":{"Joystick Move X":-0.0342785120010376,"Joystick Move Y":0.9994123578071594,"Mouse X":0.4666660726070404}}	fdd4a4c64f763a50
{"f":2581,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.4666600227355957}}	ecfab5acc365a729
{"f":2582,"a":{"Mouse X":0.4666786193847656}}	60eec659e0577546
{"f":2583,"a":{"Mouse X":0.466634601354599}}	8609e00ebf7d8656
{"f":2584,"a":{"Mouse X":0.46667924523353577}}	69c6ecfc72cb8300
{"f":2585,"a":{"Mouse X":0.46663618087768555}}	3cbc1e12238c5184
{"f":2586,"a":{"Mouse X":0.4667172431945801}}	3f877483b1bd0440
{"f":2587,"a":{"Mouse X":0.4666355550289154}}	6072cdc7d1386977
{"f":2588,"a":{"Mouse X":0.46667003631591797}}	b387fe9951edb632
{"f":2589,"a":{"Mouse X":0.46669116616249084}}	d4aaf8d8527b1b7c
{"f":2590,"a":{"Mouse X":0.466634601354599}}	bf912aeb4499ae46
{"f":2591,"a":{"Mouse X":0.46669450402259827}}	c3913b0cd387636b
{"f":2592,"a":{"Mouse X":0.4666694104671478}}	f5a3fc805492b614
{"f":2593,"a":{"Mouse X":0.46662870049476624}}	afc9252d824f3b1f
{"f":2594,"a":{"Mouse X":0.4666571617126465}}	5949eae4f211d026
{"f":2595,"a":{"Mouse X":0.4666613042354584}}	973b9c8a621176d1
{"f":2596,"a":{"Mouse X":0.4667274057865143}}	501ddc54545971b6
{"f":2597,"a":{"Mouse X":0.4666423797607422}}	d343ff201eb65fb5
{"f":2598,"a":{"Mouse X":0.46668291091918945}}	42271976e5157a0b
{"f":2599,"a":{"Mouse X":0.4666396677494049}}	8797844a977c997c
{"f":2600,"a":{"Mouse X":0.46665477752685547}}	e1d5b17f54161359
{"f":2601,"a":{"Mouse X":0.4666530191898346}}	fa9b0160ea0f269b
{"f":2602,"a":{"Mouse X":0.4667172431945801}}	aae9f82b9904104d
{"f":2603,"a":{"Mouse X":0.4666813313961029}}	9dea321847f9ec0a
{"f":2604,"a":{"Mouse X":0.4666372835636139}}	e84ab1b5a6beac83
{"f":2605,"a":{"Mouse X":0.46664634346961975}}	09f954c01f6bb603
{"f":2606,"a":{"Mouse X":0.4667089879512787}}	b3d078c5feec92d1
{"f":2607,"a":{"Mouse X":0.4666762351989746}}	51af60d68d377c67
{"f":2608,"a":{"Mouse X":0.466616153717041}}	c2b56090b233cdad
{"f":2609,"a":{"Mouse X":0.4666775166988373}}	45e49fbd7ad6dee4
{"f":2610,"a":{"Mouse X":0.46663951873779297}}	e5480f1199ecb635
{"f":2611,"a":{"Mouse X":0.4667215347290039}}	04da76828862f835
{"f":2612,"a":{"Mouse X":0.4666253626346588}}	1eed1e7a69e5aa18
{"f":2613,"a":{"Mouse X":0.4667089879512787}}	4b1a1e2daec59c7b
{"f":2614,"a":{"Mouse X":0.4666152000427246}}	7b3030db3fbae6e1
{"f":2615,"a":{"Mouse X":0.4667019844055176}}	c663a682b2e5e9c2
{"f":2616,"a":{"Mouse X":0.46665826439857483}}	14ef8439e832a9c0
{"f":2617,"a":{"Mouse X":0.46665653586387634}}	85d466d95f3e43ea
{"f":2618,"a":{"Mouse X":0.46667003631591797}}	135f8f1fbed46402
{"f":2619,"a":{"Mouse X":0.46664538979530334}}	137099f4b203cb38
{"f":2620,"a":{"Mouse X":0.4666825830936432}}	0aaf5a8192c3e8e4
{"f":2621,"a":{"Mouse X":0.46667084097862244}}	c3c495a69338855b
{"f":2622,"a":{"Mouse X":0.46667686104774475}}	07c3b33eacab7e97
{"f":2623,"a":{"Mouse X":0.46668878197669983}}	14d0953178317f23
{"f":2624,"a":{"Mouse X":0.4666314125061035}}	a54091622a8ee456
{"f":2625,"a":{"Mouse X":0.46669039130210876}}	4cb29dac7be54cdf
{"f":2626,"a":{"Mouse X":0.4666388928890228}}	d6e768820c3ff5f4
{"f":2627,"a":{"Mouse X":0.46665892004966736}}	b11a499716fdf041
{"f":2628,"a":{"Mouse X":0.4667038917541504}}	17816137976ea0e5
{"f":2629,"a":{"Mouse X":0.4666549265384674}}	a95a5c2852109015
{"f":2630,"a":{"Mouse X":0.46666255593299866}}	32890e496c4f6433
{"f":2631,"a":{"Mouse X":0.46666669845581055}}	8b04a1dbc333e925
{"f":2632,"a":{"Mouse X":0.46667686104774475}}	fc68c7379d8f6270
{"f":2633,"a":{"Mouse X":0.46667352318763733}}	1b1d2e5f5a2cb3e3
{"f":2634,"a":{"Mouse X":0.46667957305908203}}	6b1a52a2d032f24e
{"f":2635,"a":{"Mouse X":0.4666660726070404}}	5c5644fa658e020d
{"f":2636,"a":{"Mouse X":0.4666701853275299}}	ede7d44136109280
{"f":2637,"a":{"Mouse X":0.4666396677494049}}	81a9c6da183bcc35
{"f":2638,"a":{"Mouse X":0.4666649401187897}}	e6ffaeb81eee2f08
{"f":2640,"a":{"Mouse X":0.46667003631591797}}	a2b6c8c8e394516d
{"f":2641,"a":{"Mouse X":0.46667084097862244}}	04b5ade1da41fe19
{"f":2642,"a":{"Mouse X":0.46665143966674805}}	389ad5647cd8c9eb
{"f":2643,"a":{"Mouse X":0.46666908264160156}}	ababfb29160d75c0
{"f":2644,"a":{"Mouse X":0.4666801989078522}}	7c816f85f27c545a
{"f":2645,"a":{"Mouse X":0.46667274832725525}}	4f61034fff40538b
{"f":2646,"a":{"Mouse X":0.4666684567928314}}	a2a421c62f6f08ae
{"f":2649,"a":{"Mouse X":0.4666531980037689}}	39ed8ddc2bcfc9eb
{"f":2650,"a":{"Mouse X":0.46666064858436584}}	dead1ad8e33be1e9
{"f":2651,"a":{"Mouse X":0.4666649401187897}}	d673d202cc623975
{"f":2652,"a":{"Mouse X":0.4666801989078522}}	9cf29dc49c33ebd1
{"f":2653,"a":{"Mouse X":0.46665748953819275}}	f0e30bfc18db8e38
{"f":2654,"a":{"Mouse X":0.46667084097862244}}	97db14916e5987af
{"f":2655,"a":{"Mouse X":0.46666160225868225}}	4f3a3f2054afb42e
{"f":2656,"a":{"Mouse X":0.46667084097862244}}	d8ac40945db3d26d
{"f":2657,"a":{"Mouse X":0.46666160225868225}}	e095708e67c2310c
{"f":2658,"a":{"Mouse X":0.46666574478149414}}	27d64ab9d1af2118
{"f":2659,"a":{"Mouse X":0.46668100357055664}}	677e2304ffd15b4b
{"f":2660,"a":{"Mouse X":0.4666481018066406}}	b6929d57fb6e7441
{"f":2661,"a":{"Mouse X":0.46667513251304626}}	13d413134402cb19
{"f":2662,"a":{"Mouse X":0.46666669845581055}}	da49ed3fe58cc4a5
{"f":2663,"a":{"Mouse X":0.46667686104774475}}	5479e8685f442772
{"f":2664,"a":{"Mouse X":0.46665826439857483}}	7214f84e7fb10a9b
{"f":2665,"a":{"Mouse X":0.46666669845581055}}	bbee7dbd852a846a
{"f":2667,"a":{"Mouse X":0.46666160225868225}}	fbfdb40b5ff5fcfd
{"f":2668,"a":{"Mouse X":0.46666574478149414}}	a8023edcff05d519
{"f":2670,"a":{"Mouse X":0.46668100357055664}}	4a4ec94d99416cd4
{"f":2671,"a":{"Mouse X":0.4666481018066406}}	bfaf15b5acc2385f
{"f":2672,"a":{"Mouse X":0.4666801989078522}}	414b52602f2bf42f
{"f":2673,"a":{"Mouse X":0.46666765213012695}}	c08d9c2cbd0de51c
{"f":2674,"a":{"Mouse X":0.46664729714393616}}	1326cbfa88aeab2c
{"f":2675,"a":{"Mouse X":0.46668943762779236}}	8d0a489d13391d70
{"f":2676,"a":{"Joystick Move X":-0.8711000680923462,"Joystick Move Y":-0.49110573530197144,"Mouse X":0.4666481018066406}}	d46678681adada06
{"f":2677,"a":{"Joystick Move X":-0.8588411808013916,"Joystick Move Y":-0.5122418999671936,"Mouse X":0.46667003631591797}}	38add871383dcad3
{"f":2678,"a":{"Joystick Move X":-0.859791100025177,"Joystick Move Y":-0.5106459259986877,"Mouse X":0.46666574478149414}}	4b199a36de687558
{"f":2679,"a":{"Joystick Move X":-0.9999533295631409,"Joystick Move Y":-0.009660422801971436,"Mouse X":0.46665558218955994}}	d4cf6ed3ad671c09
{"f":2680,"a":{"Joystick Move X":-0.9999785423278809,"Joystick Move Y":-0.006552457809448242,"Mouse X":0.46669960021972656}}	376a9f184e30747c
{"f":2681,"a":{"Joystick Move X":-0.9999745488166809,"Joystick Move Y":-0.007131755352020264,"Mouse X":0.4666396677494049}}	7fc94aafeaa44540
{"f":2682,"a":{"Joystick Move X":-0.9999704957008362,"Joystick Move Y":-0.0076927244663238525,"Mouse X":0.46670055389404297}}	10ed7bf1afc7f737
{"f":2683,"a":{"Joystick Move X":-0.9999661445617676,"Joystick Move Y":-0.008227258920669556,"Mouse X":0.4666304588317871}}	9be900c724a829c1
{"f":2684,"a":{"Joystick Move X":-0.9999614357948303,"Joystick Move Y":-0.008787482976913452,"Mouse X":0.46669450402259827}}	5dc460155cc79638
{"f":2685,"a":{"Joystick Move X":-0.9999555349349976,"Joystick Move Y":-0.009429484605789185,"Mouse X":0.46663379669189453}}	c6836f320ff1e8dc
{"f":2686,"a":{"Joystick Move X":-0.8710834980010986,"Joystick Move Y":0.4911350905895233,"Mouse X":0.4666682779788971}}	c3e9d706706fc9f1
{"f":2687,"a":{"Joystick Move X":-0.8715569972991943,"Joystick Move Y":0.4902942478656769,"Mouse X":0.46665892004966736}}	968fcb9c6c1d73f3
{"f":2688,"a":{"Joystick Move X":-0.87883061170578,"Joystick Move Y":0.4771340489387512,"Mouse X":0.4666937291622162}}	4ede567f532a953d
{"f":2689,"a":{"Joystick Move X":-0.885636568069458,"Joystick Move Y":0.4643790125846863,"Mouse X":0.46667352318763733}}	e9ac3e147c24d2c1
{"f":2690,"a":{"Joystick Move X":-0.8917722702026367,"Joystick Move Y":0.4524846076965332,"Mouse X":0.4666388928890228}}	2eff8c39267a9304
{"f":2691,"a":{"Joystick Move X":-0.8972393274307251,"Joystick Move Y":0.4415445029735565,"Mouse X":0.46668434143066406}}	e8b81e02722efcad
{"f":2692,"a":{"Joystick Move X":-0.9020522832870483,"Joystick Move Y":0.4316268265247345,"Mouse X":0.46663713455200195}}	f27186c8663c6e92
{"f":2693,"a":{"Joystick Move X":-0.9062384366989136,"Joystick Move Y":0.4227669835090637,"Mouse X":0.4666622579097748}}	e2605ed4d88159e7
{"f":2694,"a":{"Joystick Move X":-0.9098427891731262,"Joystick Move Y":0.4149531126022339,"Mouse X":0.4667131006717682}}	c93738bb811eea10
{"f":2695,"a":{"Joystick Move X":-0.9129366874694824,"Joystick Move Y":0.4081011712551117,"Mouse X":0.4666355550289154}}	46225f95fa78b69e
{"f":2696,"a":{"Joystick Move X":-0.915631115436554,"Joystick Move Y":0.4020195007324219,"Mouse X":0.4666649401187897}}	7975e5d85a232876
{"f":2697,"a":{"Joystick Move X":-0.9180926084518433,"Joystick Move Y":0.3963661193847656,"Mouse X":0.4666954576969147}}	febd2c5126c82cb1
{"f":2698,"a":{"Joystick Move X":-0.9207980632781982,"Joystick Move Y":0.3900397717952728,"Mouse X":0.4666701853275299}}	1162e1c3756901f8
{"f":2699,"a":{"Joystick Move X":-0.9240723252296448,"Joystick Move Y":0.3822179436683655,"Mouse X":0.4666447639465332}}	e34fd856bbf019e6
{"f":2700,"a":{"Joystick Move X":-0.9281300902366638,"Joystick Move Y":0.3722560405731201,"Mouse X":0.46669116616249084}}	3766cbe046776f03
{"f":2701,"a":{"Joystick Move X":-0.9334156513214111,"Joystick Move Y":0.3587969243526459,"Mouse X":0.4666244089603424}}	be0595c4ed7f4410
{"f":2702,"a":{"Joystick Move X":-0.9407719969749451,"Joystick Move Y":0.33903977274894714,"Mouse X":0.4666876792907715}}	947dc20665188514
{"f":2703,"a":{"Joystick Move X":-0.9490765333175659,"Joystick Move Y":0.3150457441806793,"Mouse X":0.46664634346961975}}	4efa43ef347b05b9
{"f":2704,"a":{"Joystick Move X":-0.956841766834259,"Joystick Move Y":0.2906097173690796,"Mouse X":0.4666937291622162}}	b8c4d3558573389c
{"f":2705,"a":{"Joystick Move X":-0.9639971852302551,"Joystick Move Y":0.26591235399246216,"Mouse X":0.46668878197669983}}	70bd97a6fee2b61c
{"f":2706,"b":{"Reload":true},"a":{"Joystick Move X":-0.9705327749252319,"Joystick Move Y":0.24096953868865967,"Mouse X":0.4666619300842285}}	c04ec3e623f60359
{"f":2707,"b":{"Reload":false},"a":{"Joystick Move X":-0.9764397740364075,"Joystick Move Y":0.21579045057296753,"Mouse X":0.4666447639465332}}	b9f2f5b47dc51c17
{"f":2708,"a":{"Joystick Move X":-0.9817103743553162,"Joystick Move Y":0.1903802752494812,"Mouse X":0.46667590737342834}}	ddd45f4cae39a6c8
{"f":2709,"a":{"Joystick Move X":-0.9863364696502686,"Joystick Move Y":0.1647438108921051,"Mouse X":0.46667274832725525}}	85bc4dc1e8cf5c3f
{"f":2710,"a":{"Joystick Move X":-0.9903088808059692,"Joystick Move Y":0.13888216018676758,"Mouse X":0.4666938781738281}}	996a5ad37aba4409
{"f":2711,"a":{"Joystick Move X":-0.9936184883117676,"Joystick Move Y":0.11279299855232239,"Mouse X":0.4666372835636139}}	721bacb2ce8f7a20
{"f":2712,"a":{"Joystick Move X":-0.9962540864944458,"Joystick Move Y":0.08647504448890686,"Mouse X":0.46667179465293884}}	da2443b7eff860ee
{"f":2713,"a":{"Joystick Move X":-0.9982033967971802,"Joystick Move Y":0.05991646647453308,"Mouse X":0.46663203835487366}}	237e28fb15d0a64d
{"f":2714,"a":{"Joystick Move X":-0.9994520545005798,"Joystick Move Y":0.03310135006904602,"Mouse X":0.4666968882083893}}	af8ab7ff252dd657
{"f":2715,"a":{"Joystick Move X":-0.9999819993972778,"Joystick Move Y":0.0060006678104400635,"Mouse X":0.46667781472206116}}	1e136a9b707aa243
{"f":2716,"a":{"Joystick Move X":-0.9997703433036804,"Joystick Move Y":-0.021429002285003662,"Mouse X":0.46664395928382874}}	3136283c932626ef
{"f":2717,"a":{"Joystick Move X":-0.9987863898277283,"Joystick Move Y":-0.049254387617111206,"Mouse X":0.4666496813297272}}	10fe8ba53aa24820
{"f":2718,"a":{"Joystick Move X":-0.996985912322998,"Joystick Move Y":-0.07758224010467529,"Mouse X":0.4667131006717682}}	733390d64c81d9ef
{"f":2719,"a":{"Joystick Move X":-0.9943034648895264,"Joystick Move Y":-0.10658638179302216,"Mouse X":0.4666253626346588}}	b9e8ca79e6139113
{"f":2720,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.4666632115840912}}	7c9e23533520ed1b
{"f":2721,"a":{"Mouse X":0.4666784703731537}}	c79ea6056e4bac8a
{"f":2722,"a":{"Mouse X":0.46669116616249084}}	170cbfd20d5faa47
{"f":2723,"a":{"Mouse X":0.4666854441165924}}	c36dfcd9eb06f7de
{"f":2724,"a":{"Mouse X":0.466662734746933}}	5bf146d7a50b1b92
{"f":2725,"a":{"Mouse X":0.4666406214237213}}	52eda588def9b318
{"f":2726,"a":{"Mouse X":0.46666064858436584}}	614040fb2c4261e3
{"f":2727,"a":{"Mouse X":0.4666801989078522}}	17042e5ce6267ad6
{"f":2728,"a":{"Mouse X":0.46668291091918945}}	8b38f88121943b08
{"f":2729,"a":{"Mouse X":0.4666701853275299}}	bbc598544ad6742b
{"f":2730,"a":{"Mouse X":0.4666447639465332}}	54e3970334bada6f
{"f":2731,"a":{"Mouse X":0.46668100357055664}}	2d8a62670e390a80
{"f":2732,"a":{"Mouse X":0.46668878197669983}}	3af5f8ef743c9ef4
{"f":2733,"a":{"Mouse X":0.466616153717041}}	cfb7423331a116aa
{"f":2734,"a":{"Mouse X":0.4666673243045807}}	2e09d6a40bd03b66
{"f":2735,"a":{"Mouse X":0.4667038917541504}}	b9193ae030d2394c
{"f":2736,"a":{"Mouse X":0.4666396677494049}}	739b1f33ea3bb94d
{"f":2737,"a":{"Mouse X":0.46669039130210876}}	090008cda7927d83
{"f":2738,"a":{"Mouse X":0.4666541516780853}}	56de616a2dc14f3a
{"f":2739,"a":{"Mouse X":0.46665653586387634}}	0f1df934885576cb
{"f":2740,"a":{"Mouse X":0.4666954576969147}}	d75f0eca240d5aa2
{"f":2741,"a":{"Mouse X":0.4666396677494049}}	00ac5002ee08c7c7
{"f":2742,"a":{"Mouse X":0.4666954576969147}}	955db04989aee2a4
{"f":2743,"a":{"Mouse X":0.4666295051574707}}	000dbb1af96166f9
{"f":2744,"a":{"Mouse X":0.4666632115840912}}	59499e6b0d8f4ff6
{"f":2745,"a":{"Mouse X":0.0}}	1ffc26f683368a89
{"f":2775,"a":{"Mouse X":2.5833334922790527,"Mouse Y":-0.13602542877197266}}	e25b32d80ed135f7
{"f":2776,"a":{"Mouse Y":0.0}}	53d4e8fc132b9dd2
{"f":2779,"a":{"Mouse X":1.6029338836669922}}	4c4653bb594bae93
{"f":2780,"a":{"Mouse X":0.17780303955078125}}	8d921da957ec4d1b
{"f":2781,"a":{"Mouse X":0.14667828381061554}}	687dad0287d2c16a
{"f":2782,"a":{"Mouse X":0.1210123673081398}}	70b6d785975e9769
{"f":2783,"a":{"Mouse X":0.09983190149068832}}	f4bcd48c30ad131d
{"f":2784,"a":{"Mouse X":0.0823609009385109}}	e444dc50e0d2961d
{"f":2785,"a":{"Mouse X":0.06860987097024918}}	e4f41298bfafa697
{"f":2786,"a":{"Mouse X":0.05737876892089844}}	cb47484a647778c9
{"f":2787,"a":{"Mouse X":0.09534057229757309,"Mouse Y":-0.06255367398262024}}	abc5ffe5f496a1c1
{"f":2788,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	45ed5b0ef719e9e4
{"f":2789,"a":{"Mouse X":-0.270242840051651,"Mouse Y":0.26038607954978943}}	ce311bc47eb3d49f
{"f":2790,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	dcf2aab3acae2bcf
{"f":2796,"a":{"Joystick Move X":0.01906314492225647,"Joystick Move Y":-0.9998182654380798}}	e737575591937cc7
{"f":2797,"a":{"Joystick Move X":0.021935731172561646,"Joystick Move Y":-0.9997593760490417}}	9c76a3a8b068fbf7
{"f":2798,"a":{"Joystick Move X":0.01011568307876587,"Joystick Move Y":-0.9999488592147827}}	6f787a83f8ee31b4
{"f":2799,"a":{"Joystick Move X":-0.0028478503227233887,"Joystick Move Y":-0.9999959468841553}}	d087a8168fadf344
{"f":2800,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":-0.7112333178520203,"Mouse Y":-0.14907535910606384}}	aa70815934de9dc3
{"f":2801,"a":{"Mouse X":0.21838951110839844,"Mouse Y":0.0}}	456b825459b8f9fb
{"f":2802,"a":{"Mouse X":0.18131156265735626}}	1d60c5fb6bf1015b
{"f":2803,"a":{"Mouse X":0.14958055317401886,"Mouse Y":0.06033960357308388}}	3e8418b925280fe5
{"f":2804,"a":{"Mouse X":0.12340561300516129,"Mouse Y":0.0}}	3588667bf615669a
{"f":2805,"a":{"Mouse X":0.10181045532226563}}	adff634a6d8012dc
{"f":2806,"a":{"Mouse X":0.0839943066239357}}	891c43c5c612d992
{"f":2807,"a":{"Mouse X":0.06929119676351547}}	ec95d4fc60c9f163
{"f":2808,"a":{"Mouse X":0.05717138573527336}}	7190e6788bdd5a22
{"f":2809,"a":{"Mouse X":0.0,"Mouse Y":0.05300244688987732}}	5cd617dcf0b964b8
{"f":2810,"a":{"Mouse X":0.08607450872659683,"Mouse Y":0.0}}	69f01b4e3c76bbbe
{"f":2811,"a":{"Mouse X":0.0}}	439a43c3f4508741
{"f":2812,"a":{"Mouse X":0.05858532711863518}}	2c1daeed4a2182b8
{"f":2813,"a":{"Mouse X":0.0}}	e4765ab47f8adbeb
{"f":2815,"a":{"Mouse X":0.0547487735748291}}	8ca735a9db9ea208
{"f":2816,"a":{"Mouse X":0.0}}	469fb5047d39b25a
{"f":2822,"a":{"Mouse X":0.05186663568019867}}	0fdaa800df69b970
{"f":2823,"a":{"Mouse X":0.0}}	21efbfaa37d15846
{"f":2889,"b":{"Reload":true}}	9db8b5da2e3f9385
{"f":2890,"b":{"Reload":false}}	5383b8f1e41f460a
{"f":2919,"a":{"Mouse X":0.6666666865348816}}	0aaf71e19054f2cb
{"f":2925,"a":{"Mouse X":0.5147568583488464}}	425301574a729dd3
{"f":2926,"a":{"Mouse X":0.46665239334106445}}	3f61e74d55821b57
{"f":2927,"a":{"Mouse X":0.4666801989078522}}	e61bbc0aacfff430
{"f":2928,"a":{"Mouse X":0.46666765213012695}}	9d1070431d067223
{"f":2929,"a":{"Mouse X":0.46666255593299866}}	652fb15630102002
{"f":2930,"a":{"Mouse X":0.46667179465293884}}	da2f8192721433b2
{"f":2931,"a":{"Mouse X":0.46666255593299866}}	f54abd080d89c219
{"f":2932,"a":{"Mouse X":0.46666669845581055}}	794bcda4877dbc5d
{"f":2933,"a":{"Mouse X":0.46667686104774475}}	f41b63f6594ccf0a
{"f":2934,"a":{"Mouse X":0.4666684567928314}}	61ed26491b8d1fca
{"f":2936,"a":{"Mouse X":0.4666531980037689}}	57ae4736199bf7d8
{"f":2937,"a":{"Mouse X":0.46668100357055664}}	e9c8f225f0a4b144
{"f":2938,"a":{"Mouse X":0.4666531980037689}}	9226cbfb280c9b16
{"f":2939,"a":{"Mouse X":0.46666064858436584}}	04aa6ba7192966cd
{"f":2940,"a":{"Mouse X":0.46667513251304626}}	dac1a65bd6825ab9
{"f":2941,"a":{"Mouse X":0.46666669845581055}}	3ce2b4f8d6fbba67
{"f":2942,"a":{"Mouse X":0.46666160225868225}}	cedd91e733e1c6f9
{"f":2943,"a":{"Mouse X":0.46668100357055664}}	bb011d41703a9719
{"f":2944,"a":{"Mouse X":0.4666633605957031}}	920cf3934d9cd164
{"f":2945,"a":{"Mouse X":0.46667274832725525}}	9af4e195432d0b3c
{"f":2946,"a":{"Mouse X":0.4666684567928314}}	7098fef4d52a1687
{"f":2948,"a":{"Mouse X":0.46665826439857483}}	0608e814d3c7ba16
{"f":2949,"a":{"Mouse X":0.46666669845581055}}	1db940b3f0902e3f
{"f":2950,"a":{"Mouse X":0.46667179465293884}}	b0516ba885e60c58
{"f":2951,"a":{"Mouse X":0.46667781472206116}}	0b2bad9e87d5179c
{"f":2952,"a":{"Mouse X":0.46664905548095703}}	70a0f16bd99af380
{"f":2953,"a":{"Mouse X":0.46665558218955994}}	cab110df23193ef7
{"f":2954,"a":{"Mouse X":0.46668943762779236}}	e3fbef725bc33804
{"f":2955,"a":{"Mouse X":0.46667352318763733}}	d12d06680fef1f18
{"f":2956,"a":{"Mouse X":0.46664905548095703}}	b5cefde69f75514c
{"f":2957,"a":{"Mouse X":0.46668609976768494}}	7477c685fc5981b1
{"f":2958,"a":{"Mouse X":0.4666388928890228}}	ece1daad70c6d15c
{"f":2959,"a":{"Mouse X":0.46667924523353577}}	f9703df5b667a146
{"f":2960,"a":{"Mouse X":0.46664634346961975}}	2562f336512a2c47
{"f":2961,"a":{"Mouse X":0.4666937291622162}}	b1ca964e88f4df93
{"f":2962,"a":{"Mouse X":0.4666786193847656}}	1ad504b85310ea38
{"f":2963,"a":{"Mouse X":0.4666701853275299}}	782a440f8de25cd3
{"f":2964,"a":{"Mouse X":0.4666498601436615}}	49213bbf1de5e92b
{"f":2965,"a":{"Mouse X":0.46666160225868225}}	6569e3b7fdc623b8
{"f":2966,"a":{"Mouse X":0.46665558218955994}}	bdb66f2e19098f0b
{"f":2967,"a":{"Mouse X":0.46669960021972656}}	89c4c5a510fd315f
{"f":2968,"a":{"Mouse X":0.4666396677494049}}	81b6a81ef2cbd6ac
{"f":2969,"a":{"Mouse X":0.46665987372398376}}	d2a8f7b4062d8e5a
{"f":2970,"a":{"Mouse X":0.46665382385253906}}	68400ef189ea79f6
{"f":2971,"a":{"Mouse X":0.4666978418827057}}	40d41cfff5fe72c0
{"f":2972,"a":{"Mouse X":0.4666938781738281}}	e72bb8fff85cd77c
{"f":2973,"a":{"Mouse X":0.4666271209716797}}	0183c856e99a2286
{"f":2974,"a":{"Mouse X":0.4666954576969147}}	9f5a7f2fa34769d7
{"f":2975,"a":{"Mouse X":0.4666803777217865}}	b256648d5ba8a863
{"f":2976,"a":{"Mouse X":0.4666619300842285}}	34f465367d9c00eb
{"f":2977,"a":{"Mouse X":0.4666701853275299}}	13ea7bed16e42ab6
{"f":2978,"a":{"Mouse X":0.4666600227355957}}	4d39e1d3f7fb5282
{"f":2979,"a":{"Mouse X":0.46664300560951233}}	2d4470715f869911
{"f":2980,"a":{"Mouse X":0.46669450402259827}}	6ce68848570a4b0d
{"f":2981,"a":{"Mouse X":0.4666846692562103}}	13d98b67ca264f67
{"f":2982,"a":{"Mouse X":0.4666670262813568}}	3e1d51360e0dc982
{"f":2983,"a":{"Mouse X":0.4666813313961029}}	c6a0c49b33dbce7b
{"f":2984,"a":{"Mouse X":0.4666678011417389}}	66b504a4bc0fbb3b
{"f":2985,"a":{"Mouse X":0.4666314125061035}}	f4ae573d3074e5a6
{"f":2986,"a":{"Mouse X":0.46664461493492126}}	11c1bf27ec0f5d77
{"f":2987,"a":{"Mouse X":0.4667019844055176}}	5aeef4bbfa285eac
{"f":2988,"a":{"Mouse X":0.4666786193847656}}	136bacf2379efd44
{"f":2989,"a":{"Mouse X":0.4666244089603424}}	3c7bf2c5d9788e95
{"f":2990,"a":{"Mouse X":0.4667131006717682}}	89d5ac7cbfe9a1d6
{"f":2991,"a":{"Mouse X":0.4666304588317871}}	459b727c94249261
{"f":2992,"a":{"Mouse X":0.46667417883872986}}	8b3884dd9164a8ab
{"f":2993,"a":{"Mouse X":0.46664032340049744}}	cf9a54463cd0e08a
{"f":2994,"a":{"Mouse X":0.4666613042354584}}	3979a0b259a8337e
{"f":2995,"a":{"Mouse X":0.4666714668273926}}	763b4a474b8ef415
{"f":2996,"a":{"Mouse X":0.4666581153869629}}	907bf984cbe17ee0
{"f":2997,"a":{"Mouse X":0.4667181968688965}}	8657844e6ad05232
{"f":2998,"a":{"Mouse X":0.466616153717041}}	8e157eb01fb34e19
{"f":2999,"a":{"Mouse X":0.4667131006717682}}	5aa512ac832603c1
{"f":3000,"a":{"Mouse X":0.4666558802127838}}	ba1c02edda3737b1
{"f":3001,"a":{"Mouse X":0.4666633605957031}}	3aebda2848f33139
{"f":3002,"a":{"Mouse X":0.46664223074913025}}	98e15e7a8291bf64
{"f":3003,"a":{"Mouse X":0.4666937291622162}}	fcb450ab55d89b95
{"f":3004,"a":{"Mouse X":0.4666481018066406}}	309b561c0f7a59d8
{"f":3005,"a":{"Mouse X":0.46665477752685547}}	916e5548e6c28fb5
{"f":3006,"a":{"Mouse X":0.4666479527950287}}	ce13639e2581cbad
{"f":3007,"a":{"Mouse X":0.4666910171508789}}	54e44b42dd7a5e6d
{"f":3008,"a":{"Mouse X":0.46664538979530334}}	c99b922fae1025b7
{"f":3009,"a":{"Mouse X":0.466702938079834}}	41724056e4151c47
{"f":3010,"a":{"Mouse X":0.46667957305908203}}	484f2fca3a84b1bd
{"f":3011,"a":{"Mouse X":0.4666253626346588}}	57a594b4f96ea122
{"f":3012,"a":{"Mouse X":0.4666733741760254}}	f08d3872e8185388
{"f":3013,"a":{"Mouse X":0.46670565009117126}}	c4f34cd8a36e5fb0
{"f":3014,"a":{"Mouse X":0.4666212499141693}}	6fae128be56fdc4c
{"f":3015,"a":{"Mouse X":0.4667140543460846}}	f8928c84b71eb204
{"f":3016,"a":{"Mouse X":0.4666314125061035}}	c4b45b06ff019cd4
{"f":3017,"a":{"Mouse X":0.46670055389404297}}	bb2e2e7edb2b4cf1
{"f":3018,"a":{"Mouse X":0.4666660726070404}}	f9c83989d10f103f
{"f":3019,"a":{"Mouse X":0.4666600227355957}}	68c199a8dc61a305
{"f":3020,"a":{"Mouse X":0.4666531980037689}}	92fcd001bffb47a1
{"f":3021,"a":{"Mouse X":0.46667084097862244}}	7b8d4f2e92451206
{"f":3022,"a":{"Mouse X":0.46664634346961975}}	b7c173e2b1026217
{"f":3023,"a":{"Mouse X":0.4666632115840912}}	e1615c2b4784b3e1
{"f":3024,"a":{"Mouse X":0.4666835367679596}}	a28b16cec4ed8f74
{"f":3025,"a":{"Mouse X":0.46666669845581055}}	a79a874abe86cd3b
{"f":3026,"a":{"Mouse X":0.46669721603393555}}	330418686af73548
{"f":3027,"a":{"Mouse X":0.4666415750980377}}	7773f404c67903f1
{"f":3028,"a":{"Mouse X":0.46666669845581055}}	920ef697ed26ccbe
{"f":3029,"a":{"Mouse X":0.46668705344200134}}	546c930ba02d68c8
{"f":3030,"a":{"Mouse X":0.466665118932724}}	b2de6a480938827f
{"f":3031,"a":{"Mouse X":0.46663379669189453}}	4112494f38f6e233
{"f":3032,"a":{"Mouse X":0.4666987955570221}}	6b74c4102909a8df
{"f":3033,"a":{"Mouse X":0.4666541516780853}}	acae6be0f6a5d19b
{"f":3034,"a":{"Mouse X":0.46667686104774475}}	340aadd05750fcdf
{"f":3035,"a":{"Mouse X":0.46667352318763733}}	e4c92339c85b3da0
{"f":3036,"a":{"Mouse X":0.4666694104671478}}	f227e4ccab3cf350
{"f":3037,"a":{"Mouse X":0.46663379669189453}}	d1be3d1d2129f3dd
{"f":3038,"a":{"Mouse X":0.4666937291622162}}	5b34fea20b8a58fb
{"f":3039,"a":{"Mouse X":0.46665826439857483}}	2d830d205402009c
{"f":3040,"a":{"Mouse X":0.46664634346961975}}	0276fc2b117d6f53
{"f":3041,"a":{"Mouse X":0.4666733741760254}}	0cc4b1855ef7c280
{"f":3042,"a":{"Mouse X":0.46669039130210876}}	1e2e44e7aca03483
{"f":3043,"a":{"Mouse X":0.46666431427001953}}	034343fd489ba1a2
{"f":3044,"a":{"Mouse X":0.4666531980037689}}	710c40a0c98ea09f
{"f":3045,"a":{"Mouse X":0.46665048599243164}}	db1f6b87cbd0c365
{"f":3046,"a":{"Mouse X":0.4666835367679596}}	9c58b7e717fdcf38
{"f":3047,"a":{"Mouse X":0.46667179465293884}}	d4aed47db2da3062
{"f":3048,"a":{"Mouse X":0.46665748953819275}}	eadc744c84a23bb5
{"f":3049,"a":{"Mouse X":0.46666064858436584}}	dd1d184e34051116
{"f":3050,"a":{"Mouse X":0.46667003631591797}}	bd2d72643cad137f
{"f":3051,"a":{"Mouse X":0.46666064858436584}}	6d4bfd815cc671ed
{"f":3052,"a":{"Mouse X":0.46667003631591797}}	f90e8d71e0e79499
{"f":3053,"a":{"Mouse X":0.46666064858436584}}	8e9fe754cd0367af
{"f":3054,"a":{"Mouse X":0.4666801989078522}}	5f24fe97d23bdf44
{"f":3055,"a":{"Mouse X":0.46665239334106445}}	94089fb65cf2daf3
{"f":3056,"a":{"Mouse X":0.46667513251304626}}	54e0924557bd7ffe
{"f":3057,"a":{"Mouse X":0.46665653586387634}}	31e7f42234298437
{"f":3058,"a":{"Mouse X":0.46667513251304626}}	64355adceabcfc4c
{"f":3059,"a":{"Mouse X":0.46666669845581055}}	358569f5c362d7c6
{"f":3061,"a":{"Mouse X":0.46665653586387634}}	be23709adb619a9c
{"f":3062,"a":{"Mouse X":0.46667513251304626}}	8f34211b7d379703
{"f":3063,"a":{"Mouse X":0.46666669845581055}}	99efd005a4706dc1
{"f":3066,"a":{"Mouse X":0.46667686104774475}}	c2d79d8289aaacc2
{"f":3067,"a":{"Mouse X":0.46665826439857483}}	55a89c54f213b465
{"f":3068,"a":{"Mouse X":0.46667179465293884}}	c6c99a58d91ef0b7
{"f":3069,"b":{"Reload":true},"a":{"Mouse X":0.46665239334106445}}	e87679eaaf021093
{"f":3070,"b":{"Reload":false},"a":{"Mouse X":0.46668529510498047}}	c1dba500fc281087
{"f":3071,"a":{"Mouse X":0.46665826439857483}}	ea58a847ad9ee228
{"f":3072,"a":{"Mouse X":0.46667686104774475}}	5ca0e8828832d4b5
{"f":3073,"a":{"Mouse X":0.4666633605957031}}	846aa4fb87762d04
{"f":3074,"a":{"Mouse X":0.46665748953819275}}	7651230aef40572c
{"f":3075,"a":{"Mouse X":0.46666574478149414}}	9b03429b4d1f7bd2
{"f":3076,"a":{"Mouse X":0.46667084097862244}}	227426c31e02cc9e
{"f":3077,"a":{"Mouse X":0.46665653586387634}}	7600b0df465a3eed
{"f":3078,"a":{"Mouse X":0.4666801989078522}}	3dfbbbc471d45c96
{"f":3079,"a":{"Mouse X":0.46666765213012695}}	39940cd8accbeb23
{"f":3080,"a":{"Mouse X":0.46665239334106445}}	ddff6462a4061855
{"f":3081,"a":{"Mouse X":0.46667003631591797}}	9f31974d24e4c0d1
{"f":3082,"a":{"Mouse X":0.46665048599243164}}	e194dc82970b44ae
{"f":3083,"a":{"Mouse X":0.4666632115840912}}	428f9054f1ca5dcb
{"f":3084,"a":{"Mouse X":0.4667038917541504}}	b5387b235dd6672c
{"f":3085,"a":{"Mouse X":0.4666549265384674}}	b6ea87680958a770
{"f":3086,"a":{"Mouse X":0.46665239334106445}}	298c832b70e9a0bb
{"f":3087,"a":{"Mouse X":0.46669039130210876}}	c8fac57377314e62
{"f":3088,"a":{"Mouse X":0.4666388928890228}}	e64ad6acaedf4557
{"f":3089,"a":{"Mouse X":0.46666398644447327}}	4b4367d56746fd66
{"f":3090,"a":{"Mouse X":0.46665892004966736}}	5c2368be0c6225e2
{"f":3091,"a":{"Mouse X":0.4666987955570221}}	51baf9bfb20302c8
{"f":3092,"a":{"Mouse X":0.4666388928890228}}	5be32ff3b9e6a1c0
{"f":3093,"a":{"Mouse X":0.46667924523353577}}	c43fdeea7a2a19ca
{"f":3094,"a":{"Mouse X":0.46664127707481384}}	44870153aebef2f5
{"f":3095,"a":{"Mouse X":0.4667131006717682}}	f4c1031aa76931df
{"f":3096,"a":{"Mouse X":0.4666660726070404}}	681b5fce6f2751f9
{"f":3097,"a":{"Mouse X":0.4666549265384674}}	2b59a4aacabadc23
{"f":3098,"a":{"Mouse X":0.46666255593299866}}	15feba09bd37fb58
{"f":3099,"a":{"Mouse X":0.46665653586387634}}	de0af4a978a73dd9
{"f":3100,"a":{"Mouse X":0.46665987372398376}}	9694297b93d25512
{"f":3101,"a":{"Mouse X":0.46667417883872986}}	7272fe0127812ed4
{"f":3102,"a":{"Mouse X":0.46670135855674744}}	040711d4aa0db2d9
{"f":3103,"a":{"Mouse X":0.4666670262813568}}	b3be89655fcfe88c
{"f":3104,"a":{"Mouse X":0.4666152000427246}}	d12934fdb4363d40
{"f":3105,"a":{"Mouse X":0.4666867256164551}}	360036775bd32598
{"f":3106,"a":{"Mouse X":0.46667084097862244}}	dd8de4c6e51935c2
{"f":3107,"a":{"Mouse X":0.46666669845581055}}	68e0e3257fed8c12
{"f":3108,"a":{"Mouse X":0.46663618087768555}}	a5c812ff2981bc96
{"f":3109,"a":{"Mouse X":0.4667019844055176}}	536258aee8fb5b67
{"f":3110,"a":{"Mouse X":0.46668878197669983}}	30bdb15ebcdab9f1
{"f":3111,"a":{"Mouse X":0.4666212499141693}}	d71b7944536fe0a4
{"f":3112,"a":{"Mouse X":0.4666733741760254}}	bd8669e542a97d8b
{"f":3113,"a":{"Mouse X":0.46670055389404297}}	55aabd22db3eac3c
{"f":3114,"a":{"Mouse X":0.4666355550289154}}	1bb3f5a8d6eef592
{"f":3115,"a":{"Mouse X":0.4666954576969147}}	3e78eb8d644d8b7b
{"f":3116,"a":{"Mouse X":0.4666498601436615}}	61ad312f0ffe0aeb
{"f":3117,"a":{"Mouse X":0.46666160225868225}}	392802ea1a0bccf8
{"f":3118,"a":{"Mouse X":0.46666064858436584}}	fadfa566217ccf8d
{"f":3119,"a":{"Mouse X":0.46670565009117126}}	3cf953af85adcb67
{"f":3120,"a":{"Mouse X":0.4666110575199127}}	f00f80a04d400651
{"f":3121,"a":{"Mouse X":0.4667019844055176}}	499d126161d40d9d
{"f":3122,"a":{"Mouse X":0.46662774682044983}}	b07e361882462a3d
{"f":3123,"a":{"Mouse X":0.4667019844055176}}	5b7d2c079227855b
{"f":3124,"a":{"Mouse X":0.4666837155818939}}	95a3e70819ee6524
{"f":3125,"a":{"Mouse X":0.4666508138179779}}	ada618ae52d97385
{"f":3126,"a":{"Mouse X":0.46668291091918945}}	612f45a50ffd3e7b
{"f":3127,"a":{"Mouse X":0.4666193425655365}}	4ab71a83d619a702
{"f":3128,"a":{"Mouse X":0.4666968882083893}}	5925a8261283ca29
{"f":3129,"a":{"Mouse X":0.46668291091918945}}	ed9ea43e37f876ec
{"f":3130,"a":{"Mouse X":0.4666600227355957}}	6dd5b93c4a5ce8c7
{"f":3131,"a":{"Mouse X":0.46662774682044983}}	4ea8ff4989ad5e31
{"f":3132,"a":{"Mouse X":0.4667070806026459}}	a84690eeb7e7957e
{"f":3133,"a":{"Mouse X":0.46663379669189453}}	0565344690eefba0
{"f":3134,"a":{"Mouse X":0.4666937291622162}}	86d5204d75c415f8
{"f":3135,"a":{"Mouse X":0.4666481018066406}}	1737f3613af34887
{"f":3136,"a":{"Mouse X":0.46667513251304626}}	b90657193b18a385
{"f":3137,"a":{"Mouse X":0.46665653586387634}}	a369c5f871a8de5c
{"f":3138,"a":{"Mouse X":0.46669039130210876}}	167efa5ac485e2d5
{"f":3139,"a":{"Mouse X":0.46663379669189453}}	5df95e516031fc02
{"f":3140,"a":{"Mouse X":0.4666835367679596}}	c8a169daf96afe45
{"f":3141,"a":{"Mouse X":0.46663618087768555}}	26bcfcaa0ad18213
{"f":3142,"a":{"Mouse X":0.4667019844055176}}	06dc9911587b35ca
{"f":3143,"a":{"Mouse X":0.4666531980037689}}	dc702ba620b845d5
{"f":3144,"a":{"Mouse X":0.46663522720336914}}	ff31c3b3ace3d31e
{"f":3145,"a":{"Mouse X":0.4667164385318756}}	4ccbdcc366dc12ba
{"f":3146,"a":{"Mouse X":0.4666244089603424}}	a8622c7007af1cc1
{"f":3147,"a":{"Mouse X":0.4666775166988373}}	efc151695be932c2
{"f":3148,"a":{"Mouse X":0.4666954576969147}}	72f3f1fd13b731b1
{"f":3149,"a":{"Mouse X":0.4666549265384674}}	f3170909badfbfa7
{"f":3150,"a":{"Mouse X":0.46663713455200195}}	1a26e59430653693
{"f":3151,"a":{"Mouse X":0.4666775166988373}}	a05e8e193d0759bd
{"f":3152,"a":{"Mouse X":0.46665987372398376}}	ba7502ff209fbc0f
{"f":3153,"a":{"Mouse X":0.46665382385253906}}	7af9485a18c8cc28
{"f":3154,"a":{"Mouse X":0.4666978418827057}}	c576809a6cd27dec
{"f":3155,"a":{"Mouse X":0.4666684567928314}}	04dcbf4765399e0e
{"f":3156,"a":{"Mouse X":0.4666531980037689}}	2f04b1bb29a724f7
{"f":3157,"a":{"Mouse X":0.46666064858436584}}	0b9cd300584a2a7a
{"f":3158,"a":{"Mouse X":0.4666649401187897}}	6137424009e7caaa
{"f":3159,"a":{"Mouse X":0.46668529510498047}}	b238b1b705546053
{"f":3160,"a":{"Mouse X":0.4666531980037689}}	2130738d079f5fe6
{"f":3161,"a":{"Mouse X":0.46667590737342834}}	72b36523c743b97e
{"f":3162,"a":{"Mouse X":0.46664223074913025}}	c7608d999b968633
{"f":3163,"a":{"Mouse X":0.4666632115840912}}	d5a3ff282ddb3aae
{"f":3164,"a":{"Mouse X":0.4666886329650879}}	bfb9ade4a695edb8
{"f":3165,"a":{"Mouse X":0.46665239334106445}}	16d819a5601696e3
{"f":3166,"a":{"Mouse X":0.4666801989078522}}	42cc16d6ea0cf3de
{"f":3167,"a":{"Mouse X":0.46666255593299866}}	b09165a5ed95bfdf
{"f":3168,"a":{"Mouse X":0.46665653586387634}}	36094728b44484b8
{"f":3169,"a":{"Mouse X":0.4666649401187897}}	9211e6accdbd1a0e
{"f":3170,"a":{"Mouse X":0.46668529510498047}}	c3fb2b12860af870
{"f":3171,"a":{"Mouse X":0.4666786193847656}}	3533fa67c37a2cb9
{"f":3172,"a":{"Mouse X":0.4666396677494049}}	410cd0a72964667e
{"f":3173,"a":{"Mouse X":0.46665987372398376}}	d9a8bde20bb5573c
{"f":3174,"a":{"Mouse X":0.46666908264160156}}	59645130ab5226d2
{"f":3175,"a":{"Mouse X":0.46667003631591797}}	51a6885a4eb26c61
{"f":3176,"a":{"Mouse X":0.46668609976768494}}	17fdd5a3846f1e55
{"f":3177,"a":{"Mouse X":0.4666541516780853}}	c03f0af59ee6bab0
{"f":3178,"a":{"Mouse X":0.46666160225868225}}	7edc82e0b6055f5d
{"f":3179,"a":{"Mouse X":0.46668100357055664}}	d2e7ddf3f4e203fd
{"f":3180,"a":{"Mouse X":0.4666531980037689}}	409a933d011a9734
{"f":3181,"a":{"Mouse X":0.46666574478149414}}	856538170e6c1722
{"f":3182,"a":{"Mouse X":0.46667084097862244}}	bb218b9681925f6e
{"f":3183,"a":{"Mouse X":0.46666669845581055}}	91a29380a754a83e
{"f":3184,"a":{"Mouse X":0.46667179465293884}}	7c09d9738b32e814
{"f":3185,"a":{"Mouse X":0.46665239334106445}}	2bd193b30a4e7ac9
{"f":3186,"a":{"Mouse X":0.46667513251304626}}	6fb3547185bcee60
{"f":3187,"a":{"Mouse X":0.46666160225868225}}	3aa714c5d166d9c7
{"f":3188,"a":{"Mouse X":0.46667084097862244}}	e91590a999bd59ac
{"f":3189,"a":{"Mouse X":0.46667179465293884}}	b6e47f0f1af27ae9
{"f":3190,"a":{"Mouse X":0.46665239334106445}}	9ea6720438f7ac77
{"f":3191,"a":{"Mouse X":0.4666649401187897}}	16bfbf99df5884b9
{"f":3192,"a":{"Mouse X":0.4666801989078522}}	c02d57c4dd267bfd
{"f":3193,"a":{"Mouse X":0.46666765213012695}}	c4d9813e90416d9e
{"f":3194,"a":{"Mouse X":0.46665748953819275}}	3fd022642326168b
{"f":3195,"a":{"Mouse X":0.46667590737342834}}	0ed53e2a7859511f
{"f":3196,"a":{"Mouse X":0.46667274832725525}}	a18bb0a4ae170f8f
{"f":3197,"a":{"Mouse X":0.46665826439857483}}	b7328e61be9c9611
{"f":3198,"a":{"Mouse X":0.46667686104774475}}	7a2068ee3fa3f7a8
{"f":3199,"a":{"Mouse X":0.4666633605957031}}	07c4f4b3fd14685b
{"f":3200,"a":{"Mouse X":0.46666255593299866}}	822a3ca0c222b141
{"f":3201,"a":{"Mouse X":0.46665653586387634}}	4273879ea77703d0
{"f":3202,"a":{"Mouse X":0.4666649401187897}}	ec29ecba6179bcc0
{"f":3203,"a":{"Mouse X":0.46667003631591797}}	f45f9e3db9942d09
{"f":3204,"a":{"Mouse X":0.46666574478149414}}	ac9b5e51c6cdd050
{"f":3205,"a":{"Mouse X":0.46668100357055664}}	d1abba3b4fcd1713
{"f":3206,"a":{"Mouse X":0.4666633605957031}}	7186261703e9f062
{"f":3207,"a":{"Mouse X":0.46665239334106445}}	b1a56bdaa26a0298
{"f":3208,"a":{"Mouse X":0.46668529510498047}}	22610dc65a0988fa
{"f":3209,"a":{"Mouse X":0.46667352318763733}}	662e220f0754608b
{"f":3210,"a":{"Mouse X":0.46664395928382874}}	80a4fef4cbf2402d
{"f":3211,"a":{"Mouse X":0.4666649401187897}}	36c00711e190d770
{"f":3212,"a":{"Mouse X":0.46665987372398376}}	c372d57b183bbce0
{"f":3213,"a":{"Mouse X":0.46666908264160156}}	ea8aab4c7f05a8c4
{"f":3214,"a":{"Mouse X":0.46665987372398376}}	9f12b78b9974f97e
{"f":3215,"a":{"Mouse X":0.46666908264160156}}	f5f8bfd749dc4816
{"f":3216,"a":{"Mouse X":0.46667003631591797}}	42fd8e7282633f23
{"f":3217,"a":{"Mouse X":0.46667590737342834}}	fe154b928426068a
{"f":3218,"a":{"Mouse X":0.46664729714393616}}	ef70ee2284d76a6d
{"f":3219,"a":{"Mouse X":0.46665382385253906}}	a176a60228fb48e9
{"f":3220,"a":{"Mouse X":0.4666775166988373}}	a47f6e1a583fdb9c
{"f":3221,"a":{"Mouse X":0.4666954576969147}}	56ecfde0af02f8ed
{"f":3222,"a":{"Mouse X":0.4666295051574707}}	f7968a0e3a92a672
{"f":3223,"a":{"Mouse X":0.4666632115840912}}	42c0072462410cab
{"f":3224,"a":{"Mouse X":0.4666937291622162}}	4920d60386dada70
{"f":3225,"a":{"Mouse X":0.46664300560951233}}	9d2bd2f13f3a426a
{"f":3226,"a":{"Mouse X":0.46666908264160156}}	bbccbe387cb94c58
{"f":3227,"a":{"Mouse X":0.46667003631591797}}	d6f09901c02192bb
{"f":3228,"a":{"Mouse X":0.46664032340049744}}	b830657c7dea5bb8
{"f":3229,"a":{"Mouse X":0.4667223393917084}}	832f57c7abe93a55
{"f":3230,"a":{"Mouse X":0.4666314125061035}}	4edc7952af998572
{"f":3231,"a":{"Mouse X":0.4666801989078522}}	5af84219285747ff
{"f":3232,"a":{"Mouse X":0.46668291091918945}}	f283c41e148dae9f
{"f":3233,"a":{"Mouse X":0.4666447639465332}}	42039e708eff2aec
{"f":3234,"a":{"Mouse X":0.46669116616249084}}	3303becf30590a54
{"f":3235,"a":{"Mouse X":0.4666295051574707}}	4aad6d1bdf39a962
{"f":3236,"a":{"Mouse X":0.4666682779788971}}	0cd38d4dc28f5db0
{"f":3237,"a":{"Mouse X":0.46665892004966736}}	7e267d95395278c9
{"f":3238,"a":{"Mouse X":0.4667038917541504}}	391f6fecda831e3d
{"f":3239,"a":{"Mouse X":0.4666447639465332}}	ef60c386c5208ad2
{"f":3240,"a":{"Mouse X":0.46669116616249084}}	25b0b1b974f66479
{"f":3241,"a":{"Mouse X":0.4666498601436615}}	58f5a73468566202
{"f":3242,"a":{"Mouse X":0.46664127707481384}}	b0f8314ff76feee2
{"f":3243,"a":{"Mouse X":0.4666825830936432}}	0dcb3aef3a1f65aa
{"f":3244,"a":{"Mouse X":0.46664032340049744}}	d67c209d0672cd26
{"f":3245,"a":{"Mouse X":0.4667121469974518}}	9cfd3372cf910a8d
{"f":3246,"a":{"Mouse X":0.466634601354599}}	732775c02e51b793
{"f":3247,"a":{"Mouse X":0.46666908264160156}}	af247840e4f9fcbf
{"f":3248,"a":{"Mouse X":0.46670055389404297}}	de244dae496cb1af
{"f":3249,"b":{"Reload":true},"a":{"Mouse X":0.4666355550289154}}	e9f63bd465f99e42
{"f":3250,"b":{"Reload":false},"a":{"Mouse X":0.4666954576969147}}	e2360418b870ebb7
{"f":3251,"a":{"Mouse X":0.4666803777217865}}	8b2656bf4432dae1
{"f":3252,"a":{"Mouse X":0.4666517674922943}}	2e13046f235f7480
{"f":3253,"a":{"Mouse X":0.4666786193847656}}	a6f2c8d2befe7294
{"f":3254,"a":{"Mouse X":0.4666142463684082}}	56ff0106b43ac211
{"f":3255,"a":{"Mouse X":0.4666961133480072}}	c5d1ccf51e8ee330
{"f":3256,"a":{"Mouse X":0.46668705344200134}}	2417aba692a3cd80
{"f":3257,"a":{"Mouse X":0.4666600227355957}}	6669ff5a1ed5d571
{"f":3258,"a":{"Mouse X":0.4666989743709564}}	c9732366ca720b62
{"f":3259,"a":{"Mouse X":0.4666382372379303}}	60415a55f2919a78
{"f":3260,"a":{"Mouse X":0.46664223074913025}}	f515770edcd883da
{"f":3261,"a":{"Mouse X":0.4667140543460846}}	df2b90a09d602a41
{"f":3262,"a":{"Mouse X":0.4666110575199127}}	dd17ffbf35f75476
{"f":3263,"a":{"Mouse X":0.4667070806026459}}	8d9f8f0dea95f84d
{"f":3264,"a":{"Mouse X":0.46663379669189453}}	50c722fb6c02b7bb
{"f":3265,"a":{"Mouse X":0.4666937291622162}}	997035e27e4094eb
{"f":3266,"a":{"Mouse X":0.4666481018066406}}	2d5eee9cb7655102
{"f":3267,"a":{"Mouse X":0.46665477752685547}}	51eaad0449f17077
{"f":3268,"a":{"Mouse X":0.4667140543460846}}	33b6d79b416ed6aa
{"f":3269,"a":{"Mouse X":0.4666517674922943}}	67f03b76240d33ee
{"f":3270,"a":{"Mouse X":0.4666481018066406}}	4ff478c7efe094c9
{"f":3271,"a":{"Mouse X":0.4666649401187897}}	e034e62333f1806e
{"f":3272,"a":{"Mouse X":0.46665477752685547}}	c28e2843a4a2a329
{"f":3273,"a":{"Mouse X":0.4666733741760254}}	dd460ff2594f583b
{"f":3274,"a":{"Mouse X":0.46665477752685547}}	179dea2f0a322303
{"f":3275,"a":{"Mouse X":0.4667089879512787}}	60eb5d2b381542ca
{"f":3276,"a":{"Mouse X":0.4666711390018463}}	ac93512d5c25d6b0
{"f":3277,"a":{"Mouse X":0.4666508138179779}}	8e175df3e069a72f
{"f":3278,"a":{"Mouse X":0.46663203835487366}}	98f81443568d015b
{"f":3279,"a":{"Joystick Move X":-0.9997649192810059,"Joystick Move Y":0.021682769060134888,"Mouse X":-1.5500000715255737}}	436052c34c28c427
{"f":3280,"a":{"Joystick Move X":-0.9998762607574463,"Joystick Move Y":0.015728414058685303}}	ed68a1b627537487
{"f":3281,"a":{"Joystick Move X":-0.9996874332427979,"Joystick Move Y":0.025001198053359985}}	e10b58f103f5c07d
{"f":3282,"a":{"Joystick Move X":-0.9989007711410522,"Joystick Move Y":0.046874433755874634}}	2b5f4ea16f15669a
{"f":3283,"a":{"Joystick Move X":-0.9968665242195129,"Joystick Move Y":0.07910215854644775}}	720608278210ad59
{"f":3284,"a":{"Joystick Move X":-0.9928011894226074,"Joystick Move Y":0.11977449059486389}}	4fe9b83aaa1bc90f
{"f":3285,"a":{"Joystick Move X":-0.9859172701835632,"Joystick Move Y":0.16723370552062988}}	d6246f5f4a296586
{"f":3286,"a":{"Joystick Move X":-0.9754972457885742,"Joystick Move Y":0.22001177072525024}}	d55fbe76a3a3d517
{"f":3287,"a":{"Joystick Move X":-0.9609308242797852,"Joystick Move Y":0.2767888009548187}}	8a0b54926a13b49f
{"f":3288,"a":{"Joystick Move X":-0.9417325258255005,"Joystick Move Y":0.33636295795440674}}	540bbcf410f11017
{"f":3289,"a":{"Joystick Move X":-0.9175450801849365,"Joystick Move Y":0.3976319432258606}}	dfb4a47c276c24cd
{"f":3290,"a":{"Joystick Move X":-0.8881354928016663,"Joystick Move Y":0.45958179235458374}}	40736626b6302d09
{"f":3291,"a":{"Joystick Move X":-0.8533872365951538,"Joystick Move Y":0.5212775468826294}}	b36c685c1d814624
{"f":3292,"a":{"Joystick Move X":-0.8132892847061157,"Joystick Move Y":0.5818595886230469}}	b7316e61db800fdd
{"f":3293,"a":{"Joystick Move X":-0.7679258584976196,"Joystick Move Y":0.6405386924743652}}	9004db2fd943cefc
{"f":3294,"a":{"Joystick Move X":-0.7174648642539978,"Joystick Move Y":0.6965947151184082}}	003183a4d97815a2
{"f":3295,"a":{"Joystick Move X":-0.6621473431587219,"Joystick Move Y":0.7493736743927002}}	95acd76703fe9ee7
{"f":3296,"a":{"Joystick Move X":-0.6022777557373047,"Joystick Move Y":0.7982866764068604}}	e4f2711ea6c820bd
{"f":3297,"a":{"Joystick Move X":-0.5382144451141357,"Joystick Move Y":0.8428078889846802}}	2b451940ff59ce03
{"f":3298,"a":{"Joystick Move X":-0.47036272287368774,"Joystick Move Y":0.8824732303619385}}	d4d32d65b4067c13
{"f":3299,"a":{"Joystick Move X":-0.39916566014289856,"Joystick Move Y":0.916878879070282,"Mouse X":-0.7376969456672668}}	ab924d81c9e5ce18
{"f":3300,"a":{"Joystick Move X":-0.33212810754776,"Joystick Move Y":0.9432343244552612,"Mouse X":0.0}}	bafa8e0294944dee
{"f":3301,"a":{"Joystick Move X":-0.27549290657043457,"Joystick Move Y":0.9613031148910522}}	dfd76110fe44cfab
{"f":3302,"a":{"Joystick Move X":-0.22802668809890747,"Joystick Move Y":0.9736548662185669}}	b41fe430b410b74d
{"f":3303,"a":{"Joystick Move X":-0.18844881653785706,"Joystick Move Y":0.9820829629898071}}	52712266140a1930
{"f":3304,"a":{"Joystick Move X":-0.15556159615516663,"Joystick Move Y":0.9878261089324951}}	8876177739c40054
{"f":3305,"a":{"Joystick Move X":-0.12829723954200745,"Joystick Move Y":0.9917357563972473}}	ecb11cd31c585400
{"f":3306,"a":{"Joystick Move X":-0.1057298481464386,"Joystick Move Y":0.994394838809967}}	48d35449a5ddd5e8
{"f":3307,"a":{"Joystick Move X":-0.08707007765769958,"Joystick Move Y":0.9962022304534912}}	8c0d23e008fb2567
{"f":3308,"a":{"Joystick Move X":-0.07165223360061646,"Joystick Move Y":0.9974297285079956}}	b2fc9224249c8fa8
{"f":3309,"a":{"Joystick Move X":-0.05891934037208557,"Joystick Move Y":0.9982627630233765}}	ce89dbcbad986b0f
{"f":3310,"a":{"Joystick Move X":-0.04840812087059021,"Joystick Move Y":0.9988275766372681}}	c4d162cdb7df49e2
{"f":3311,"a":{"Joystick Move X":-0.03973180055618286,"Joystick Move Y":0.9992104172706604}}	577220d5f7875597
{"f":3312,"a":{"Joystick Move X":-0.032571375370025635,"Joystick Move Y":0.9994693994522095}}	bc30b46713617d8b
{"f":3313,"a":{"Joystick Move X":-0.026662558317184448,"Joystick Move Y":0.9996445178985596}}	065b0612d4b40c64
{"f":3314,"a":{"Joystick Move X":-0.021787047386169434,"Joystick Move Y":0.9997626543045044}}	38bafb79122b902c
{"f":3315,"a":{"Joystick Move X":-0.017764240503311157,"Joystick Move Y":0.9998422861099243}}	027c1c1896fa50ae
{"f":3316,"a":{"Joystick Move X":-0.01444515585899353,"Joystick Move Y":0.9998956918716431}}	3e21514557f0142d
{"f":3317,"a":{"Joystick Move X":-0.011706739664077759,"Joystick Move Y":0.9999314546585083}}	5b9a93823f1d38e5
{"f":3318,"a":{"Joystick Move X":-0.009447455406188965,"Joystick Move Y":0.999955415725708}}	b5681e6a70912519
{"f":3319,"a":{"Joystick Move X":-0.007583558559417725,"Joystick Move Y":0.9999712705612183}}	a96ff27142b29689
{"f":3320,"a":{"Joystick Move X":-0.006045728921890259,"Joystick Move Y":0.9999817609786987}}	e00a1f67efe4790b
{"f":3321,"a":{"Joystick Move X":-0.004777103662490845,"Joystick Move Y":0.9999885559082031}}	c09f048f63d3f23e
{"f":3322,"a":{"Joystick Move X":-0.003730267286300659,"Joystick Move Y":0.999993085861206}}	634dd58aaeade47d
{"f":3323,"a":{"Joystick Move X":-0.0028667151927948,"Joystick Move Y":0.9999959468841553}}	ff76121e65ef2411
{"f":3324,"a":{"Joystick Move X":-0.0021543800830841064,"Joystick Move Y":0.9999976754188538}}	b0592cf5be7d6386
{"f":3325,"a":{"Joystick Move X":-0.0015665888786315918,"Joystick Move Y":0.9999988079071045}}	598fa062c9116976
{"f":3326,"a":{"Joystick Move X":-0.0010815858840942383,"Joystick Move Y":0.9999993443489075}}	0cc9e06f552718ce
{"f":3327,"a":{"Joystick Move X":-0.0006815195083618164,"Joystick Move Y":0.9999997615814209}}	773cbf46121a51b8
{"f":3328,"a":{"Joystick Move X":-0.0003515183925628662,"Joystick Move Y":1.0}}	86ceefbb6fcc8ba5
{"f":3329,"a":{"Joystick Move X":-7.924437522888184e-05}}	765a7a634aceaa9a
{"f":3330,"a":{"Joystick Move X":0.00014549493789672852}}	adac0d3581a69c79
{"f":3331,"a":{"Joystick Move X":0.00033080577850341797,"Joystick Move Y":0.9999999403953552}}	54f1c311e80ddc35
{"f":3332,"a":{"Joystick Move X":0.0004837214946746826}}	7177e11a19013f9b
{"f":3333,"a":{"Joystick Move X":0.0006099045276641846,"Joystick Move Y":0.9999998211860657}}	b01d7e5f5b8d67d4
{"f":3334,"a":{"Joystick Move X":0.0007139444351196289,"Joystick Move Y":0.9999997615814209}}	0f4d1d6bd05d4bcb
{"f":3335,"a":{"Joystick Move X":0.0007998049259185791,"Joystick Move Y":0.9999997019767761}}	32cf3c1f3d5a32b5
{"f":3336,"a":{"Joystick Move X":0.0008706450462341309,"Joystick Move Y":0.9999995827674866}}	c388130464ccef4f
{"f":3337,"a":{"Joystick Move X":0.0009289979934692383}}	eda21800f3d2a30b
{"f":3338,"a":{"Joystick Move X":0.0009772181510925293,"Joystick Move Y":0.9999995231628418}}	a4bc28af96ce002f
{"f":3339,"a":{"Joystick Move X":0.0010170936584472656}}	25e81e5d0095c7d7
{"f":3340,"a":{"Joystick Move X":0.0010498762130737305}}	9756e31a78906cf5
{"f":3341,"a":{"Joystick Move X":0.0010769367218017578,"Joystick Move Y":0.9999994039535522}}	e8e96cad7fb38010
{"f":3342,"a":{"Joystick Move X":0.0010993480682373047}}	f454e46dd882341d
{"f":3343,"a":{"Joystick Move X":0.0011178255081176758}}	70608cf4bf5acef3
{"f":3344,"a":{"Joystick Move X":0.001132965087890625}}	322dbd537dbe4e41
{"f":3345,"a":{"Joystick Move X":0.0011455118656158447,"Joystick Move Y":0.9999993443489075}}	9e52911e788b9eab
{"f":3346,"a":{"Joystick Move X":0.001155853271484375,"Joystick Move Y":0.9999992847442627}}	4864d2089151665e
{"f":3347,"a":{"Joystick Move X":0.0011643767356872559,"Joystick Move Y":0.9999993443489075}}	49bd2590ecfa11b4
{"f":3348,"a":{"Joystick Move X":0.0011713802814483643,"Joystick Move Y":0.9999992847442627}}	1363e38f9f9d391f
{"f":3349,"a":{"Joystick Move X":0.0011772215366363525,"Joystick Move Y":0.9999993443489075}}	7a1daa69bd0994ca
{"f":3350,"a":{"Joystick Move X":0.00118178129196167}}	26662acce04ab80c
{"f":3351,"a":{"Joystick Move X":0.0011857450008392334}}	fb24a280b44b5bfc
{"f":3352,"a":{"Joystick Move X":0.0011890232563018799,"Joystick Move Y":0.9999992847442627}}	d0ef372ce3d40c06
{"f":3353,"a":{"Joystick Move X":0.0011917352676391602}}	7a0be519f69226f2
{"f":3354,"a":{"Joystick Move X":0.0011939406394958496}}	d93e6f1ae1d427ae
{"f":3355,"a":{"Joystick Move X":0.0011957287788391113}}	d1f4805b34af9a5a
{"f":3356,"a":{"Joystick Move X":0.001197218894958496}}	3808865839a4ed69
{"f":3357,"a":{"Joystick Move X":0.0011984705924987793,"Joystick Move Y":0.9999993443489075}}	541cad7776d93d4f
{"f":3358,"a":{"Joystick Move X":0.001199483871459961}}	a083f04584e2231f
{"f":3359,"a":{"Joystick Move X":0.0012003183364868164,"Joystick Move Y":0.9999992847442627}}	ca04daebd833ec83
{"f":3360,"a":{"Joystick Move X":0.001200944185256958}}	bb61387ce45d13c8
{"f":3361,"a":{"Joystick Move X":0.0012014210224151611}}	490d64ca83d4a066
{"f":3362,"a":{"Joystick Move X":0.001201927661895752}}	4a19fdcc1894bf86
{"f":3363,"a":{"Joystick Move X":0.0012022554874420166,"Joystick Move Y":0.9999992251396179}}	b8f1be5b216107f4
{"f":3364,"a":{"Joystick Move X":0.0012025833129882813,"Joystick Move Y":0.9999992847442627}}	014ecfe8acef2caf
{"f":3365,"a":{"Joystick Move X":0.0012027919292449951}}	a08a0ea60a94d1e8
{"f":3366,"a":{"Joystick Move X":0.0012030601501464844}}	b01db2c3ae246dc8
{"f":3367,"a":{"Joystick Move X":0.0012032389640808105}}	512a66298567c91a
{"f":3368,"a":{"Joystick Move X":0.0012032687664031982}}	b043cdbef7e86585
{"f":3369,"a":{"Joystick Move X":0.0012034177780151367}}	891b0a83931ae589
{"f":3370,"a":{"Joystick Move X":0.0012034773826599121}}	9577daf89f770d28
{"f":3371,"a":{"Joystick Move X":0.0012035965919494629}}	20727b99655f1321
{"f":3372,"a":{"Joystick Move X":0.0012036561965942383,"Joystick Move Y":0.9999993443489075}}	0a0f4f18e9f4e300
{"f":3373,"a":{"Joystick Move X":0.0012036263942718506,"Joystick Move Y":0.9999992847442627}}	48229c4b901380d0
{"f":3375,"a":{"Joystick Move X":0.0012037158012390137,"Joystick Move Y":0.9999992251396179}}	6326a4efc89a760d
{"f":3376,"a":{"Joystick Move X":0.0012038052082061768,"Joystick Move Y":0.9999992847442627}}	f6d95618b7c79ddd
{"f":3377,"a":{"Joystick Move X":0.0012037456035614014}}	b5514fecb897f12b
{"f":3379,"a":{"Joystick Move X":0.0012037158012390137,"Joystick Move Y":0.9999992251396179}}	00b7ea28bcf1a171
{"f":3382,"a":{"Joystick Move X":-0.3018481135368347,"Joystick Move Y":-0.9533560276031494}}	acea986735043981
{"f":3383,"a":{"Joystick Move X":-0.2988203763961792,"Joystick Move Y":-0.9543094038963318}}	bc530de15792f7a9
{"f":3384,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":-2.5833334922790527}}	3f2817c15631501d
{"f":3385,"a":{"Mouse X":-1.980723261833191}}	5966a4070af599f5
{"f":3386,"a":{"Mouse X":0.0}}	fd3ded6471c45e7d
{"f":3392,"a":{"Joystick Move X":-0.46743810176849365,"Joystick Move Y":-0.8840258121490479}}	4b269104f5121382
{"f":3393,"a":{"Joystick Move X":-0.47607916593551636,"Joystick Move Y":-0.8794024586677551}}	4adcc5f5df18db0e
{"f":3394,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.4963637888431549,"Mouse Y":-0.2104918211698532}}	f3bd76c6479a4d80
{"f":3395,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	54598c4f2525e5d1
{"f":3396,"a":{"Mouse X":-0.08976992219686508}}	7fe7e2f0345b0d82
{"f":3397,"a":{"Mouse X":0.0}}	3a928527582b5873
{"f":3398,"a":{"Mouse X":-0.07425550371408463}}	cb803da9936f3727
{"f":3399,"a":{"Mouse X":0.0}}	892271889ccd468d
{"f":3400,"a":{"Mouse X":-0.050537604838609695}}	c3cc17bb76a81d3f
{"f":3401,"a":{"Mouse X":0.0}}	f80e53081417bb2d
{"f":3403,"a":{"Joystick Move X":-0.4992316961288452,"Joystick Move Y":-0.8664684891700745}}	290db1a3c1d681bf
{"f":3404,"a":{"Joystick Move X":-0.5008540153503418,"Joystick Move Y":-0.865531861782074}}	0c6a69c890587d73
{"f":3405,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.19414250552654266,"Mouse Y":0.2546800673007965}}	e25e755ab736f385
{"f":3406,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	a34e692d874cea9e
{"f":3410,"a":{"Mouse X":-0.053031716495752335}}	a81ca9fc4816c1cb
{"f":3411,"a":{"Mouse X":0.0}}	761c6da1590df606
{"f":3415,"a":{"Joystick Move X":-0.4979701042175293,"Joystick Move Y":-0.8671941161155701}}	af162d58fbdf9b6b
{"f":3416,"a":{"Joystick Move X":-0.49798083305358887,"Joystick Move Y":-0.867188036441803}}	629e3faee1aaffcf
{"f":3417,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.15524601936340332}}	cf04bff2117212e4
{"f":3418,"a":{"Mouse X":0.0}}	83c624fee1a30c0b
{"f":3426,"a":{"Joystick Move X":-0.4922124147415161,"Joystick Move Y":-0.870475172996521}}	d462783ea73bf13d
{"f":3427,"a":{"Joystick Move X":-0.4919944703578949,"Joystick Move Y":-0.870598316192627}}	399c6a821a877f21
{"f":3428,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.16467195749282837}}	d14c2902fb7bba82
{"f":3429,"a":{"Mouse X":0.0}}	f702e94fb7c6ee77
{"f":3437,"a":{"Joystick Move X":-0.4849187135696411,"Joystick Move Y":-0.8745592832565308}}	7213e3ef7768fd91
{"f":3438,"a":{"Joystick Move X":-0.4846585988998413,"Joystick Move Y":-0.8747034072875977}}	d466b3df2d0cb16b
{"f":3439,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.18174679577350616,"Mouse Y":-0.2471381276845932}}	0796e666ddb03ce3
{"f":3440,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	88bd1651dc799f4c
{"f":3447,"a":{"Joystick Move X":-0.47708839178085327,"Joystick Move Y":-0.878855288028717}}	b721a31cd927d692
{"f":3448,"a":{"Joystick Move X":-0.47673606872558594,"Joystick Move Y":-0.8790465593338013}}	dd0e9f3867a3945e
{"f":3449,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.168338343501091}}	953b7a663c154159
{"f":3450,"a":{"Mouse X":0.0}}	d8d04d8b620ac21f
{"f":3456,"a":{"Joystick Move X":-0.469675749540329,"Joystick Move Y":-0.8828390836715698}}	511148f4391e78d8
{"f":3457,"a":{"Joystick Move X":-0.4692588448524475,"Joystick Move Y":-0.8830607533454895}}	b614d86da8a24535
{"f":3458,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.15487204492092133}}	f2922e8d8a4dee98
{"f":3459,"a":{"Mouse X":0.0}}	e1b79bd17ebbf1aa
{"f":3520,"a":{"Joystick Move X":-0.4600977897644043,"Joystick Move Y":-0.8878682851791382}}	0bdccc1a5421da82
{"f":3522,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.18813438713550568}}	fbb9c6f2f2e71b00
{"f":3523,"a":{"Mouse X":0.0}}	cf0647a0d50236ac
{"f":3532,"a":{"Joystick Move X":-0.4526129364967346,"Joystick Move Y":-0.891707181930542}}	1d4f7b52ddf270ee
{"f":3533,"a":{"Joystick Move X":-0.4523884057998657,"Joystick Move Y":-0.891821026802063}}	5d5a2f54ab5491f1
{"f":3534,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.1510787159204483}}	bd35d4872a5b5676
{"f":3535,"a":{"Mouse X":0.0}}	754b0a877dd15911
{"f":3543,"a":{"Joystick Move X":-0.4456603527069092,"Joystick Move Y":-0.895202100276947}}	c176d5916f43abaa
{"f":3544,"a":{"Joystick Move X":-0.4454137682914734,"Joystick Move Y":-0.8953248262405396}}	bef0c753168009e3
{"f":3545,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.14422929286956787}}	b92049becc6b8f60
{"f":3546,"a":{"Mouse X":0.0}}	c7585fff81dc23c7
{"f":3555,"a":{"Joystick Move X":-0.4385986030101776,"Joystick Move Y":-0.8986830115318298}}	c348cb4e2803be13
{"f":3556,"a":{"Joystick Move X":-0.4384005069732666,"Joystick Move Y":-0.8987797498703003}}	adb6ce33c4ebe902
{"f":3557,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.15588033199310303}}	3022ccf659b7e0da
{"f":3558,"a":{"Mouse X":0.0}}	f1642c07c4ab2856
{"f":3566,"a":{"Joystick Move X":-0.43154820799827576,"Joystick Move Y":-0.9020898342132568}}	9974eccb03bea06e
{"f":3567,"a":{"Joystick Move X":-0.43129613995552063,"Joystick Move Y":-0.9022104144096375}}	f168defd68faf460
{"f":3568,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.1391652375459671}}	39e04852c3e476ca
{"f":3569,"a":{"Mouse X":0.0}}	e5f7c1f92f0a60da
{"f":3577,"a":{"Joystick Move X":-0.4248536229133606,"Joystick Move Y":-0.9052621126174927}}	cdfd5ae8d9ea9e83
{"f":3578,"a":{"Joystick Move X":-0.42461878061294556,"Joystick Move Y":-0.9053722620010376}}	c39907a8a0b3f519
{"f":3579,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.13904786109924316}}	1c3227d818799107
{"f":3580,"a":{"Mouse X":0.0}}	6aec8c7ff627610d
{"f":3588,"a":{"Joystick Move X":-0.4182319641113281,"Joystick Move Y":-0.9083402752876282}}	fcc1b299f60adddf
{"f":3589,"a":{"Joystick Move X":-0.4179985821247101,"Joystick Move Y":-0.9084476232528687}}	d71b01c353266aae
{"f":3590,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.13640441000461578}}	19db5539d79204a3
{"f":3591,"a":{"Mouse X":0.0}}	d5e33f7c737ca9f7
{"f":3598,"a":{"Joystick Move X":-0.4119819402694702,"Joystick Move Y":-0.9111920595169067}}	446034d14d1a3202
{"f":3599,"a":{"Joystick Move X":-0.41170328855514526,"Joystick Move Y":-0.9113179445266724}}	9d3088e8c4e8a7b5
{"f":3600,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.12230706214904785,"Mouse Y":0.22799217700958252}}	733053cc98c6feed
{"f":3601,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	416f03e99c9d5967
{"f":3609,"a":{"Joystick Move X":-0.40576210618019104,"Joystick Move Y":-0.9139787554740906}}	cbb43bfc7c485234
{"f":3610,"a":{"Joystick Move X":-0.4055470824241638,"Joystick Move Y":-0.914074182510376}}	2ba6db927002a232
{"f":3611,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.13412334024906158}}	7d60cbe65a581787
{"f":3612,"a":{"Mouse X":0.0}}	8d5273bdeec13c07
{"f":3619,"a":{"Joystick Move X":-0.3996564447879791,"Joystick Move Y":-0.9166649580001831}}	04fd8e10194f35f1
{"f":3620,"a":{"Joystick Move X":-0.39938321709632874,"Joystick Move Y":-0.9167841076850891}}	ba09f3ffbf15cf1a
{"f":3621,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.11800979822874069,"Mouse Y":-0.21630322933197021}}	85f525a5ccd20d28
{"f":3622,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	44838cea29afdd52
{"f":3629,"a":{"Joystick Move X":-0.3938586413860321,"Joystick Move Y":-0.9191710948944092}}	9ff111f913209092
{"f":3630,"a":{"Joystick Move X":-0.39360520243644714,"Joystick Move Y":-0.9192795753479004}}	83fae86c2bd70f3b
{"f":3631,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.11848538368940353}}	8b10eefd9e7e4786
{"f":3632,"a":{"Mouse X":0.0}}	3b2f8620d1457401
{"f":3639,"a":{"Joystick Move X":-0.388127863407135,"Joystick Move Y":-0.9216055870056152}}	b15ea1c24e7c2996
{"f":3640,"a":{"Joystick Move X":-0.3878759741783142,"Joystick Move Y":-0.9217115640640259}}	1885d378445985c8
{"f":3641,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.11636525392532349,"Mouse Y":0.2198885828256607}}	fed2937e1f2f2796
{"f":3642,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	9a10c9d0fb863a9c
{"f":3649,"a":{"Joystick Move X":-0.382472962141037,"Joystick Move Y":-0.923966646194458}}	6db012c304b95630
{"f":3650,"a":{"Joystick Move X":-0.3822247087955475,"Joystick Move Y":-0.9240694642066956}}	11c9c9eead47984f
{"f":3651,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.11448955535888672}}	af2ec7f2d9222a98
{"f":3652,"a":{"Mouse X":0.0}}	48ab79458e6b2453
{"f":3659,"a":{"Joystick Move X":-0.37689563632011414,"Joystick Move Y":-0.9262557029724121}}	fc1d7f57d5a527f1
{"f":3660,"a":{"Joystick Move X":-0.37665069103240967,"Joystick Move Y":-0.9263553619384766}}	4118280db429c1f3
{"f":3661,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.1126193031668663,"Mouse Y":-0.2148469239473343}}	766c9e4d622b1717
{"f":3662,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	c3b83c56079d8b7e
{"f":3668,"a":{"Joystick Move X":-0.37168827652931213,"Joystick Move Y":-0.9283576011657715}}	4fd33bcecbce717d
{"f":3669,"a":{"Joystick Move X":-0.3713955581188202,"Joystick Move Y":-0.9284746646881104}}	3f414314b3c757c5
{"f":3670,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0998145341873169,"Mouse Y":0.22495047748088837}}	45c851f3c7de6bc0
{"f":3671,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	fb54ec7fe54e792a
{"f":3678,"a":{"Joystick Move X":-0.3664325475692749,"Joystick Move Y":-0.930444598197937}}	32cec1e432df8f59
{"f":3679,"a":{"Joystick Move X":-0.3662071228027344,"Joystick Move Y":-0.9305334091186523}}	bcefcd2d1c1dba5f
{"f":3680,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.11150974035263062}}	c9ba085209597af0
{"f":3681,"a":{"Mouse X":0.0}}	097f7c1cf453832f
{"f":3687,"a":{"Joystick Move X":-0.3613385558128357,"Joystick Move Y":-0.9324346780776978}}	80963519c5432154
{"f":3688,"a":{"Joystick Move X":-0.3610507547855377,"Joystick Move Y":-0.9325461983680725}}	587178276cabd65d
{"f":3689,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.09660059958696365,"Mouse Y":-0.2207973450422287}}	b2a0588d3e11274f
{"f":3690,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	354626aaeff58aad
{"f":3696,"a":{"Joystick Move X":-0.35647889971733093,"Joystick Move Y":-0.9343032836914063}}	d00204a919b01735
{"f":3697,"a":{"Joystick Move X":-0.3562127649784088,"Joystick Move Y":-0.9344049692153931}}	d067a5de1e3e74e6
{"f":3698,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.09761187434196472}}	a590bbea40024c61
{"f":3699,"a":{"Mouse X":0.0}}	dc8955dccc3acf80
{"f":3705,"a":{"Joystick Move X":-0.35167810320854187,"Joystick Move Y":-0.9361210465431213}}	7516c7215440e456
{"f":3706,"a":{"Joystick Move X":-0.35141313076019287,"Joystick Move Y":-0.9362205266952515}}	88cb46e0428c1cd6
{"f":3707,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0960286483168602,"Mouse Y":0.21092532575130463}}	98b7cdd32ad3296e
{"f":3708,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	a410525b2f24a717
{"f":3713,"a":{"Joystick Move X":-0.3472501337528229,"Joystick Move Y":-0.9377725124359131}}	2a56094611ed28cb
{"f":3714,"a":{"Joystick Move X":-0.3469330072402954,"Joystick Move Y":-0.9378899335861206}}	925d6f01a613b5c2
{"f":3715,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.08387825638055801}}	ff0d2664d7cc6cf7
{"f":3716,"a":{"Mouse X":0.0}}	a098f866ec0cbf92
{"f":3722,"a":{"Joystick Move X":-0.3426925539970398,"Joystick Move Y":-0.9394476413726807}}	23ce894293673fbd
{"f":3723,"a":{"Joystick Move X":-0.3424484431743622,"Joystick Move Y":-0.9395366311073303}}	92f442b3f1b4ac59
{"f":3724,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.09594205021858215}}	2f8665c5cfb87956
{"f":3725,"a":{"Mouse X":0.0}}	36b9a529d06ff0f0
{"f":3731,"a":{"Joystick Move X":-0.3380371630191803,"Joystick Move Y":-0.9411327838897705}}	2056509d30b2aac1
{"f":3732,"a":{"Joystick Move X":-0.33777865767478943,"Joystick Move Y":-0.9412256479263306}}	2a6e5e3aa9f3837c
{"f":3733,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.09197159856557846}}	3b44b68f33b5db61
{"f":3734,"a":{"Mouse X":0.0}}	3fcf46eb3f1e8a6a
{"f":3739,"a":{"Joystick Move X":-0.3337572515010834,"Joystick Move Y":-0.9426590204238892}}	5f3b5625e7441935
{"f":3740,"a":{"Joystick Move X":-0.33345118165016174,"Joystick Move Y":-0.9427673816680908}}	6ccbf5a3c2d51a2e
{"f":3741,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.08033360540866852,"Mouse Y":-0.20034728944301605}}	746174ae851c8445
{"f":3742,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	6c9e223bdb15be41
{"f":3747,"a":{"Joystick Move X":-0.32964810729026794,"Joystick Move Y":-0.9441039562225342}}	b1cfd67a3328b884
{"f":3748,"a":{"Joystick Move X":-0.3293631374835968,"Joystick Move Y":-0.9442033767700195}}	fc39d359695885a6
{"f":3749,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.08163619786500931}}	f0077599036aa632
{"f":3750,"a":{"Mouse X":0.0}}	5a811ea0ada09ae0
{"f":3755,"a":{"Joystick Move X":-0.3255869150161743,"Joystick Move Y":-0.9455121159553528}}	a192f2eef3a76695
{"f":3756,"a":{"Joystick Move X":-0.32530269026756287,"Joystick Move Y":-0.9456099271774292}}	2af1b5e8a96b59ea
{"f":3757,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.08051782101392746}}	1fab7adfa34716dc
{"f":3758,"a":{"Mouse X":0.0}}	1d372c4f4a82f2e8
{"f":3763,"a":{"Joystick Move X":-0.3215608596801758,"Joystick Move Y":-0.9468889236450195}}	ce5eb2b80b480f7d
{"f":3764,"a":{"Joystick Move X":-0.32127949595451355,"Joystick Move Y":-0.9469844102859497}}	bc281f722934906d
{"f":3765,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.07949995249509811,"Mouse Y":0.19515354931354523}}	70f444a28534b45e
{"f":3766,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	a171ef0b29aae903
{"f":3771,"a":{"Joystick Move X":-0.31757646799087524,"Joystick Move Y":-0.9482326507568359}}	bb7a4e36c000e9e1
{"f":3772,"a":{"Joystick Move X":-0.3172982633113861,"Joystick Move Y":-0.9483258724212646}}	878dcab181996a77
{"f":3773,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.07845041155815125,"Mouse Y":-0.20809292793273926}}	1b433614f07d7c15
{"f":3774,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	b51bb6f3443572a6
{"f":3779,"a":{"Joystick Move X":-0.3136369287967682,"Joystick Move Y":-0.9495429992675781}}	ebd19e80f72c33b1
{"f":3780,"a":{"Joystick Move X":-0.31336191296577454,"Joystick Move Y":-0.9496338367462158}}	4838a92eeb363f23
{"f":3781,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.07740110158920288}}	b74b0fb7ec9465d0
{"f":3782,"a":{"Mouse X":0.0}}	390abebe4eb0303d
{"f":3787,"a":{"Joystick Move X":-0.3097432255744934,"Joystick Move Y":-0.9508203268051147}}	1ce98818fdc13cb8
{"f":3788,"a":{"Joystick Move X":-0.3094714879989624,"Joystick Move Y":-0.9509087204933167}}	ac609161aca432b6
{"f":3789,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0763649046421051}}	ee4ae6cb7e4f196f
{"f":3790,"a":{"Mouse X":0.0}}	05eb17a877eb2014
{"f":3794,"a":{"Joystick Move X":-0.30621832609176636,"Joystick Move Y":-0.9519612789154053}}	1478103309714c24
{"f":3795,"a":{"Joystick Move X":-0.3058929741382599,"Joystick Move Y":-0.9520658850669861}}	bd925d34ae7fb5e3
{"f":3796,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.06521181017160416,"Mouse Y":0.206479012966156}}	8610b02cfa33f8a1
{"f":3797,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	22e9db2466e44237
{"f":3802,"a":{"Joystick Move X":-0.30249831080436707,"Joystick Move Y":-0.9531499147415161}}	78702485b46aa46d
{"f":3803,"a":{"Joystick Move X":-0.30224886536598206,"Joystick Move Y":-0.9532290697097778}}	34ee36020b16f9e2
{"f":3804,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0770702064037323}}	129b0e6a30360222
{"f":3805,"a":{"Mouse X":0.0}}	187275522e33e585
{"f":3809,"a":{"Joystick Move X":-0.2990385591983795,"Joystick Move Y":-0.9542410373687744}}	e00e70ddff836f07
{"f":3810,"a":{"Joystick Move X":-0.29871606826782227,"Joystick Move Y":-0.9543420076370239}}	074d918ddd6558b4
{"f":3811,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.06358238309621811}}	8997cd3acbcab8f3
{"f":3812,"a":{"Mouse X":0.0}}	d46941508c480df5
{"f":3816,"a":{"Joystick Move X":-0.29567164182662964,"Joystick Move Y":-0.9552896022796631}}	d03db33d6e58b963
{"f":3817,"a":{"Joystick Move X":-0.29537487030029297,"Joystick Move Y":-0.955381453037262}}	d4952388cf064e74
{"f":3818,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.06540104746818542,"Mouse Y":-0.18897342681884766}}	5e2488ad18d53e8a
{"f":3819,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	5451d9191b92e39a
{"f":3823,"a":{"Joystick Move X":-0.2923539876937866,"Joystick Move Y":-0.9563102126121521}}	9705f2879c49ddb5
{"f":3824,"a":{"Joystick Move X":-0.2920576333999634,"Joystick Move Y":-0.9564007520675659}}	68b851f83492914a
{"f":3825,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.06467653065919876}}	2da17e02fecc39ba
{"f":3826,"a":{"Mouse X":0.0}}	eb7dac43e0a29e40
{"f":3830,"a":{"Joystick Move X":-0.2890462577342987,"Joystick Move Y":-0.9573150873184204}}	cec1a2d3000617eb
{"f":3831,"a":{"Joystick Move X":-0.2887522578239441,"Joystick Move Y":-0.9574038982391357}}	4a4ca61e6702431a
{"f":3832,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.06397508829832077,"Mouse Y":0.19784776866436005}}	4222067faa3c63fb
{"f":3833,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	4638121bcb86313e
{"f":3837,"a":{"Joystick Move X":-0.28575974702835083,"Joystick Move Y":-0.958301305770874}}	43ad0ab1b476cf56
{"f":3838,"a":{"Joystick Move X":-0.28546851873397827,"Joystick Move Y":-0.958388090133667}}	a74882a62a8b43d0
{"f":3839,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.06324728578329086,"Mouse Y":-0.206351175904274}}	657bb2c0ee6638ba
{"f":3840,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	45a1a5fc4937e120
{"f":3844,"a":{"Joystick Move X":-0.2824892997741699,"Joystick Move Y":-0.9592704772949219}}	75d94bc7165479a2
{"f":3845,"a":{"Joystick Move X":-0.2822010815143585,"Joystick Move Y":-0.959355354309082}}	ee43dea8cf47a6f4
{"f":3846,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0625012069940567,"Mouse Y":0.2049100250005722}}	0d2a7a7b3f3f776e
{"f":3847,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	69a7ac87757ce55b
{"f":3875,"a":{"Mouse X":0.09760100394487381,"Mouse Y":-0.2459123283624649}}	5cbdfe3f7d1c179b
{"f":3876,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	001cc814cf1ddf83
{"f":3880,"a":{"Mouse X":0.05579802021384239}}	6c8633bf950551e4
{"f":3881,"a":{"Mouse X":0.0}}	f0362e8bd0e277c1
{"f":3883,"a":{"Joystick Move X":0.7629021406173706,"Joystick Move Y":-0.6465140581130981}}	1ea95eacfe65b581
{"f":3884,"a":{"Joystick Move X":0.7632121443748474,"Joystick Move Y":-0.6461480259895325}}	bc6e1464e0a07519
{"f":3885,"a":{"Joystick Move X":-0.19154340028762817,"Joystick Move Y":-0.9814841747283936}}	24bcdc83644898c5
{"f":3886,"a":{"Joystick Move X":-0.20584198832511902,"Joystick Move Y":-0.9785852432250977,"Mouse Y":0.05121169611811638}}	0f2873f253790bd9
{"f":3887,"a":{"Joystick Move X":-0.19130024313926697,"Joystick Move Y":-0.9815316200256348,"Mouse Y":0.0}}	432251d7ea0ef990
{"f":3888,"a":{"Joystick Move X":-0.17561766505241394,"Joystick Move Y":-0.9844584465026855}}	57cb5a963441eba3
{"f":3889,"a":{"Joystick Move X":-0.1587669551372528,"Joystick Move Y":-0.9873160123825073}}	53814eaf5e15fa36
{"f":3890,"a":{"Joystick Move X":-0.13493090867996216,"Joystick Move Y":-0.9908550381660461}}	74030573d64def35
{"f":3891,"a":{"Joystick Move X":-0.11079487204551697,"Joystick Move Y":-0.9938431978225708,"Mouse X":0.05968092754483223}}	21631276029d4d6d
{"f":3892,"a":{"Joystick Move X":-0.08598235249519348,"Joystick Move Y":-0.9962966442108154,"Mouse X":0.0}}	bf6d9751f89e0759
{"f":3893,"a":{"Joystick Move X":-0.06118893623352051,"Joystick Move Y":-0.998126208782196,"Mouse X":0.07664748281240463}}	d604212256988788
{"f":3894,"a":{"Joystick Move X":-0.035776734352111816,"Joystick Move Y":-0.9993598461151123,"Mouse X":0.0}}	52ece65f22f0ffd8
{"f":3895,"a":{"Joystick Move X":0.4907822012901306,"Joystick Move Y":-0.8712822198867798}}	25048f418d5c122a
{"f":3896,"a":{"Joystick Move X":0.5122933387756348,"Joystick Move Y":-0.8588106036186218}}	11c165ea6ee416c3
{"f":3897,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.09131765365600586}}	b210d08665f49508
{"f":3898,"a":{"Mouse X":0.0}}	c69ea073e36f4dff
{"f":3919,"a":{"Joystick Move X":0.5356550216674805,"Joystick Move Y":-0.8444370627403259}}	f06931d4eec48f52
{"f":3920,"a":{"Joystick Move X":0.5356717705726624,"Joystick Move Y":-0.8444263935089111}}	ed229b4b606d783b
{"f":3921,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0}}	6e8edfc3b8bae1a6
{"f":3948,"a":{"Joystick Move X":0.5539056062698364,"Joystick Move Y":-0.8325795531272888}}	e53834d48f25663e
{"f":3949,"a":{"Joystick Move Y":-0.832579493522644}}	ea308b0bcf709f61
{"f":3950,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.07866225391626358,"Mouse Y":0.18346278369426727}}	6781ef18cf771df9
{"f":3951,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	d1be74710a9e6fef
{"f":3976,"a":{"Joystick Move X":0.5789307951927185,"Joystick Move Y":-0.8153766393661499}}	4c4742468125f43d
{"f":3977,"a":{"Joystick Move X":0.5789348483085632,"Joystick Move Y":-0.8153737783432007}}	31e5bdf82c993d91
{"f":3978,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0}}	90f5137931af1e14
{"f":3979,"a":{"Mouse X":0.051428020000457764}}	e90c80bb11ef39fe
{"f":3980,"a":{"Mouse X":0.0}}	3ebccb5bafb7c779
{"f":3999,"a":{"Joystick Move X":0.6061350703239441,"Joystick Move Y":-0.7953617572784424}}	a9fce44c7ead04c5
{"f":4000,"a":{"Joystick Move X":0.6061431169509888,"Joystick Move Y":-0.7953556180000305}}	0174b60b3449f7f0
{"f":4001,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse Y":-0.19047071039676666}}	e542e3f529635d95
{"f":4002,"a":{"Mouse Y":0.0}}	d2a9a73cbc822a66
{"f":4014,"a":{"Joystick Move X":0.6338340044021606,"Joystick Move Y":-0.7734692096710205}}	9737420beddb8cbd
{"f":4015,"a":{"Joystick Move X":0.6338343024253845,"Joystick Move Y":-0.7734688520431519}}	c94226c235ab26be
{"f":4016,"a":{"Joystick Move X":0.6473968029022217,"Joystick Move Y":-0.7621532082557678}}	24112e141f9fba43
{"f":4017,"a":{"Joystick Move X":0.6605839729309082,"Joystick Move Y":-0.7507521510124207}}	027e3e9fe99b08d6
{"f":4018,"a":{"Joystick Move X":0.6727148294448853,"Joystick Move Y":-0.7399018406867981}}	a4919aac04aa366b
{"f":4019,"a":{"Joystick Move X":0.6829068064689636,"Joystick Move Y":-0.7305055260658264}}	11a55a702526a097
{"f":4020,"a":{"Joystick Move X":0.6902498602867126,"Joystick Move Y":-0.7235711216926575}}	905c8c1835b8fa2b
{"f":4021,"a":{"Joystick Move X":0.6925607323646545,"Joystick Move Y":-0.7213595509529114}}	4e1b3853ab0a2bb0
{"f":4022,"a":{"Joystick Move X":0.6926950812339783,"Joystick Move Y":-0.7212306261062622}}	7c6ad5b3c3803209
{"f":4023,"a":{"Joystick Move X":0.6926857233047485,"Joystick Move Y":-0.7212395668029785}}	96fcee3e8b16c8b4
{"f":4024,"a":{"Joystick Move X":0.6926069259643555,"Joystick Move Y":-0.7213152050971985}}	63114e7180762a9d
{"f":4025,"a":{"Joystick Move X":0.6924524307250977,"Joystick Move Y":-0.7214634418487549}}	d9b22ff84ad43e80
{"f":4026,"a":{"Joystick Move X":0.6922188997268677,"Joystick Move Y":-0.7216876149177551}}	7a742ba2bb6fe90c
{"f":4027,"a":{"Joystick Move X":0.6919057369232178,"Joystick Move Y":-0.7219878435134888}}	e8eeb6b72a53c64f
{"f":4028,"a":{"Joystick Move X":0.6915156841278076,"Joystick Move Y":-0.7223613262176514}}	c728341750ed0e46
{"f":4029,"a":{"Joystick Move X":0.691307783126831,"Joystick Move Y":-0.7225604057312012}}	11ad6192d34e9c6f
{"f":4030,"a":{"Joystick Move X":0.6911426782608032,"Joystick Move Y":-0.7227182984352112}}	460a748be9129974
{"f":4031,"a":{"Joystick Move X":0.6910061240196228,"Joystick Move Y":-0.7228488922119141}}	30efd156222aa8ca
{"f":4032,"a":{"Joystick Move X":0.6908926963806152,"Joystick Move Y":-0.7229573726654053}}	8095713f57b94adc
{"f":4033,"a":{"Joystick Move X":0.6907985210418701,"Joystick Move Y":-0.7230473160743713}}	92f5447cd5125e9c
{"f":4034,"a":{"Joystick Move X":0.6907191872596741,"Joystick Move Y":-0.7231231331825256}}	8d5a6e069a31a0c7
{"f":4035,"a":{"Joystick Move X":0.6906533241271973,"Joystick Move Y":-0.7231859564781189,"Mouse X":-0.05130942165851593,"Mouse Y":0.21456575393676758}}	77837fed8a1f5c48
{"f":4036,"a":{"Joystick Move X":0.6902576088905334,"Joystick Move Y":-0.7235637903213501,"Mouse X":0.0,"Mouse Y":0.0}}	d785e670b7a2f67a
{"f":4037,"a":{"Joystick Move X":0.6898815631866455,"Joystick Move Y":-0.7239223718643188}}	ec9d027e1d10dd6f
{"f":4038,"a":{"Joystick Move X":0.6895540952682495,"Joystick Move Y":-0.7242341637611389,"Mouse X":-0.05926278606057167}}	94ca12ca85f500b6
{"f":4039,"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0}}	396d1b3b9cdd3048
{"f":4042,"a":{"Mouse X":-0.16102086007595062}}	7052c7e5d35c6788
{"f":4043,"a":{"Mouse X":0.0}}	9f08407d82264b3e
{"f":4122,"a":{"Mouse X":0.3295498788356781,"Mouse Y":-0.16917860507965088}}	f3a921bdb842fe26
{"f":4123,"a":{"Mouse X":0.0,"Mouse Y":0.0}}	f15b068900edde4d
{"f":4126,"a":{"Mouse X":-0.0770227238535881}}	1d41cec40cdca375
{"f":4127,"a":{"Mouse X":0.0}}	9ebff17a255fb699
{"f":4131,"a":{"Mouse X":-0.055866971611976624}}	10373bd6e9f5559a
{"f":4132,"a":{"Mouse X":0.0}}	c2cd320b55a00aef
{"f":4134,"a":{"Mouse Y":0.05079658702015877}}	cbcb3b48b97a0d0f
{"f":4135,"a":{"Mouse Y":0.0}}	ddf57a774a55fee5
{"f":4144,"a":{"Mouse X":-0.05063958838582039}}	6487e76977c60ed9
{"f":4145,"a":{"Mouse X":0.0}}	d5f557ad48a6c655
{"f":4161,"a":{"Mouse X":0.08470559120178223}}	8648f8040fac2cd7
{"f":4162,"a":{"Mouse X":0.0}}	0cfb4e1aaaa7f7f4
{"f":4174,"a":{"Mouse X":0.05099229887127876}}	9e71014013b2c183
{"f":4175,"a":{"Mouse X":-0.13387222588062286}}	e4e54f384869dcc4
{"f":4176,"a":{"Mouse X":0.0}}	7b30d64425bbf8b7
{"f":4353,"b":{"Reload":true}}	841b65e64a941cb1
{"f":4354,"b":{"Reload":false}}	9fafcb771499c8b5
{"f":4413,"a":{"Mouse X":0.6666666865348816,"Mouse Y":0.31916236877441406}}	e544209d0a4c8de8
{"f":4414,"a":{"Mouse Y":0.0}}	83e1b632d66ec30b
{"f":4419,"a":{"Mouse X":0.5147822499275208}}	bdc058bf9a99ed38
{"f":4420,"a":{"Mouse X":0.4666415750980377}}	3904a2b4c2fabf63
{"f":4421,"a":{"Mouse X":0.46661582589149475}}	7b01e1970c68b6f0
{"f":4422,"a":{"Mouse X":0.4667290151119232}}	7260c8489c3b1b0a
{"f":4423,"a":{"Mouse X":0.4666295051574707}}	be48eb22e426418c
{"f":4424,"a":{"Mouse X":0.4666937291622162}}	8795def27c51cd15
{"f":4425,"a":{"Mouse X":0.4666989743709564}}	8369ca9bb2533cab
{"f":4426,"a":{"Mouse X":0.4666128158569336}}	6e074e0a9fc2dde2
{"f":4427,"a":{"Mouse X":0.4666632115840912}}	fa414dd03b1cddfe
{"f":4430,"a":{"Mouse X":0.4667344093322754}}	ba2c2fc7c511ad75
{"f":4431,"a":{"Mouse X":0.46661457419395447}}	5e16ade32178dcda
{"f":4432,"a":{"Mouse X":0.4666344225406647}}	dca370b0875f3219
{"f":4433,"a":{"Mouse X":0.4667002260684967}}	f7304bd8bba48894
{"f":4434,"a":{"Mouse X":0.46666669845581055}}	2c1065b3e63cfbb0
{"f":4435,"a":{"Mouse X":0.46663618087768555}}	8e19d533defe609a
{"f":4436,"a":{"Mouse X":0.4666714668273926}}	0f91db1332e66dbb
{"f":4437,"a":{"Mouse X":0.4667038917541504}}	6ef275231644a34d
{"f":4438,"a":{"Mouse X":0.4666091501712799}}	a200d6fab3686945
{"f":4439,"a":{"Mouse X":0.4667307436466217}}	86b940b6315dfd59
{"f":4440,"a":{"Mouse X":0.4666110575199127}}	072851d2d1eface3
{"f":4441,"a":{"Mouse X":0.4666714668273926}}	193f86ca3fd8b6b9
{"f":4442,"a":{"Mouse X":0.4666632115840912}}	380a487bd5e1ec6f
{"f":4443,"a":{"Mouse X":0.4666937291622162}}	f99b3ef012157322
{"f":4444,"a":{"Mouse X":0.46665826439857483}}	cc1edf3b5202d0e5
{"f":4445,"a":{"Mouse X":0.46666669845581055}}	0d5c5479c08c8564
{"f":4446,"a":{"Mouse X":0.46661582589149475}}	e6e8e65fe23932dd
{"f":4447,"a":{"Mouse X":0.4667086601257324}}	2275d2ab591fcc41
{"f":4448,"a":{"Mouse X":0.46662601828575134}}	346ecdfb41c4df4d
{"f":4449,"a":{"Mouse X":0.4667205810546875}}	d211ed8ca47cea78
{"f":4450,"a":{"Mouse X":0.4665888249874115}}	cb7fdfc8e9a338a4
{"f":4451,"a":{"Mouse X":0.46665605902671814}}	65971a244dd9581b
{"f":4453,"a":{"Mouse X":0.46669673919677734}}	a242b454981729ab
{"f":4454,"a":{"Mouse X":0.4666835367679596}}	8c8ae0f96be87e80
{"f":4455,"a":{"Mouse X":0.46668705344200134}}	89d2c38436d943d8
{"f":4456,"a":{"Mouse X":0.4666396677494049}}	06f54457bbef894c
{"f":4457,"a":{"Mouse X":0.46667513251304626}}	e5084076418bad02
{"f":4458,"a":{"Mouse X":0.46671757102012634}}	c10737d897053324
{"f":4459,"a":{"Mouse X":0.46656370162963867}}	eda6b9c0b669d1da
{"f":4460,"a":{"Mouse X":0.46675777435302734}}	6db190731d221ded
{"f":4461,"a":{"Mouse X":0.4665924608707428}}	f575682a4be03e06
{"f":4462,"a":{"Mouse X":0.4667612612247467}}	9bd886de1e46df96
{"f":4463,"a":{"Mouse X":0.46659597754478455}}	db1746390d229528
{"f":4464,"a":{"Mouse X":0.4667242467403412}}	1422052df3db8ef3
{"f":4465,"a":{"Mouse X":0.4666840136051178}}	d8fc80d3226b6ed8
{"f":4466,"a":{"Mouse X":0.46668577194213867}}	1ee07e673777fc5b
{"f":4467,"a":{"Mouse X":0.46661630272865295}}	e8deb7cf0edad756
{"f":4468,"a":{"Mouse X":0.46660566329956055}}	c3e1d1480c376de6
{"f":4469,"a":{"Mouse X":0.46677812933921814}}	fedffb0ef5377243
{"f":4470,"a":{"Mouse X":0.46663665771484375}}	ac440e9c526245aa
{"f":4471,"a":{"Mouse X":0.4666803777217865}}	efab15438ba3788e
{"f":4472,"a":{"Mouse X":0.4666415750980377}}	2db74d30382d874c
{"f":4473,"a":{"Mouse X":0.46666669845581055}}	f6293b19e1055b6b
{"f":4474,"a":{"Mouse X":0.46662601828575134}}	d5b298f569b57dc8
{"f":4475,"a":{"Mouse X":0.4666595458984375}}	ce7edb6f1e945d03
{"f":4476,"a":{"Mouse X":0.4667409360408783}}	290b5af85cb6ed61
{"f":4477,"a":{"Mouse X":0.4666128158569336}}	62452406e47a5d98
{"f":4478,"a":{"Mouse X":0.4666835367679596}}	8fc5a4918eda68c6
{"f":4479,"a":{"Mouse X":0.46668705344200134}}	c519772220ae6ef6
{"f":4480,"a":{"Mouse X":0.4666295051574707}}	e7499aa9f417a4db
{"f":4481,"a":{"Mouse X":0.4667547643184662}}	d12d979574719d57
{"f":4482,"a":{"Mouse X":0.46653667092323303}}	6b6400bb714151c5
{"f":4483,"a":{"Mouse X":0.46666446328163147}}	fd41c04dbb6478f1
{"f":4484,"a":{"Mouse X":0.46671709418296814}}	9f3c7b39fa60cf44
{"f":4485,"a":{"Mouse X":0.46670737862586975}}	8e03b115c578b466
{"f":4486,"a":{"Mouse X":0.4666128158569336}}	02401c21442dcda4
{"f":4487,"a":{"Mouse X":0.4667242467403412}}	59361cacc29ab6f8
{"f":4488,"a":{"Mouse X":0.4666331708431244}}	0f5c3aed1f8351a9
{"f":4489,"a":{"Mouse X":0.46672773361206055}}	8d7f5ce4510408b6
{"f":4490,"a":{"Mouse X":0.46661630272865295}}	cd9126a4ec0aca44
{"f":4491,"a":{"Mouse X":0.46660566329956055}}	79c10159a92694ce
{"f":4492,"a":{"Mouse X":0.46675777435302734}}	d578b6c0207dea66
{"f":4493,"a":{"Mouse X":0.4665619432926178}}	2cb2a92d7daacd48
{"f":4494,"a":{"Mouse X":0.46674585342407227}}	7e64e3b6ef399cf8
{"f":4495,"a":{"Mouse X":0.4666905403137207}}	f2f8ade88c743a5a
{"f":4496,"a":{"Mouse X":0.4666942059993744}}	3c4bb909d04f2097
{"f":4497,"a":{"Mouse X":0.46664682030677795}}	082c7da8d1422cdf
{"f":4498,"a":{"Mouse X":0.4666619300842285}}	480330c99663a49e
{"f":4499,"a":{"Mouse X":0.4665888249874115}}	6e15149581d09ae7
{"f":4500,"a":{"Mouse X":0.46672725677490234}}	d481b1eb2b4ef48b
{"f":4501,"a":{"Mouse X":0.46665826439857483}}	875e72e43e0230d5
{"f":4502,"a":{"Mouse X":0.46666669845581055}}	37b5b284a9d9902e
{"f":4503,"a":{"Mouse X":0.46672773361206055}}	5693a21b15480c29
{"f":4504,"a":{"Mouse X":0.46657562255859375}}	6ff974be78789c3e
{"f":4505,"a":{"Mouse X":0.4667612612247467}}	11adc0e2994f8c42
{"f":4506,"a":{"Mouse X":0.46661630272865295}}	49f9209b56148858
{"f":4507,"a":{"Mouse X":0.46666669845581055}}	2d870e35a6232873
{"f":4508,"a":{"Mouse X":0.46663618087768555}}	507dc7cece885eb7
{"f":4509,"a":{"Mouse X":0.4666714668273926}}	efa9af7c589e33e6
{"f":4510,"a":{"Mouse X":0.4666428565979004}}	188783051b5ff95e
{"f":4511,"a":{"Mouse X":0.4666799008846283}}	ee064d4c44fca560
{"f":4512,"a":{"Mouse X":0.4666326940059662}}	f470bdf01225ef4d
{"f":4513,"a":{"Mouse X":0.4666272699832916}}	a5375170ee36ffa0
{"f":4514,"a":{"Mouse X":0.46675410866737366}}	52a74f7d37b1a75c
{"f":4515,"a":{"Mouse X":0.4666091501712799}}	9d3e1e29f12a0b83
{"f":4516,"a":{"Mouse X":0.4666799008846283}}	52b9367fe66dcccd
{"f":4517,"a":{"Mouse X":0.4666835367679596}}	255cd1cb3a6ac9da
{"f":4518,"a":{"Mouse X":0.46662601828575134}}	6b9cc13469974ac7
{"f":4519,"a":{"Mouse X":0.4667205810546875}}	bb3606bb2cc50f56
{"f":4520,"a":{"Mouse X":0.4666701853275299}}	ac8f224343a9e1d4
{"f":4521,"a":{"Mouse X":0.4666295051574707}}	df84a7d1e571ce9d
{"f":4522,"a":{"Mouse X":0.4666632115840912}}	58d8b062d5e4a986
{"f":4523,"a":{"Mouse X":0.4666225016117096}}	32b4f8209ed20449
{"f":4524,"a":{"Mouse X":0.46677812933921814}}	0b47c5ead5eed9bf
{"f":4525,"a":{"Mouse X":0.46659597754478455}}	6da2e567ee057f3f
{"f":4526,"a":{"Mouse X":0.4666225016117096}}	402943e354e36d66
{"f":4527,"a":{"Mouse X":0.46665605902671814}}	2f64d21f0901e12d
{"f":4528,"a":{"Mouse X":0.46667638421058655}}	adcc9ed0013781ac
{"f":4529,"a":{"Mouse X":0.4667104184627533}}	58128cd66faddcb8
{"f":4530,"a":{"Mouse X":0.4666989743709564}}	67fccb5e24e179a6
{"f":4531,"a":{"Mouse X":0.4665924608707428}}	188c1cf3af25e3b4
{"f":4532,"a":{"Mouse X":0.4666595458984375}}	6d46d64ce38d3ae5
{"f":4533,"a":{"Mouse X":0.4666799008846283}}	e86101d79673a63c
{"f":4534,"a":{"Mouse X":0.4666428565979004}}	ae8af6b8c989f3e0
{"f":4535,"a":{"Mouse X":0.4667409360408783}}	cc290218250a1f13
{"f":4536,"a":{"Mouse X":0.4666534960269928}}	f32e6eaffd6ae9ce
{"f":4537,"a":{"Mouse X":0.4666193425655365}}	77c17164cd1dfce4
{"f":4538,"a":{"Mouse X":0.4666409492492676}}	3151b090db763219
{"f":4539,"a":{"Mouse X":0.4667391777038574}}	657e427a7789a11a
{"f":4540,"a":{"Mouse X":0.4665907323360443}}	b4b102184e307327
{"f":4541,"a":{"Mouse X":0.4667696952819824}}	91fb39ae82ae5bf1
{"f":4542,"a":{"Mouse X":0.46662649512290955}}	ce91075a5d749f75
{"f":4543,"a":{"Mouse X":0.4666379392147064}}	fde754cce12e952a
{"f":4544,"a":{"Mouse X":0.4667242467403412}}	4c97fc73a54612f2
{"f":4545,"a":{"Mouse X":0.4665822982788086}}	ded51635dbe9c21c
{"f":4546,"a":{"Mouse X":0.4667290151119232}}	5baf1199752b2ec3
{"f":4547,"a":{"Mouse X":0.4665888249874115}}	06c14f4d7488b8f7
{"f":4548,"a":{"Mouse X":0.46673741936683655}}	1dfb24855652d39f
{"f":4549,"a":{"Mouse X":0.4666701853275299}}	7c2630b6947f3361
{"f":4550,"a":{"Mouse X":0.4666396677494049}}	3ff5228482ccfc59
{"f":4551,"a":{"Mouse X":0.46667513251304626}}	56605b789ed7ccd9
{"f":4552,"a":{"Mouse X":0.46663618087768555}}	f28e3ad066b2fce6
{"f":4553,"a":{"Mouse X":0.4667223393917084}}	998070b05bcccc06
{"f":4554,"a":{"Mouse X":0.4666619300842285}}	aee6d3349ab50351
{"f":4555,"a":{"Mouse X":0.4666193425655365}}	9f1936434e2be47c
{"f":4556,"a":{"Mouse X":0.4667019844055176}}	9a550a213cde9a10
{"f":4557,"a":{"Mouse X":0.46665826439857483}}	c2b0b77d0eae6c28
{"f":4558,"a":{"Mouse X":0.46663618087768555}}	0f76fe1dbbd97940
{"f":4559,"a":{"Mouse X":0.4667223393917084}}	8ff1b30d38705c28
{"f":4560,"a":{"Mouse X":0.4666619300842285}}	f897780a04d30652
{"f":4561,"a":{"Mouse X":0.4666091501712799}}	716b80b8f2abdd58
{"f":4562,"a":{"Mouse X":0.4667409360408783}}	5c207cd2cee90abb
{"f":4563,"a":{"Mouse X":0.4666738510131836}}	c8f08dbb69070c41
{"f":4564,"a":{"Mouse X":0.4666128158569336}}	e60f2fac7d1a6743
{"f":4565,"a":{"Mouse X":0.4667140543460846}}	5f2fd11cbedfca83
{"f":4566,"a":{"Mouse X":0.4666517674922943}}	759b1fb1bbdf8a01
{"f":4567,"a":{"Mouse X":0.4666989743709564}}	082804470e29b2fe
{"f":4568,"a":{"Mouse X":0.4666026532649994}}	448e076c6b1d742f
{"f":4569,"a":{"Mouse X":0.4666918218135834}}	994e2562aca97abc
{"f":4570,"a":{"Mouse X":0.46661582589149475}}	aac3493c687978bb
{"f":4571,"a":{"Mouse X":0.4667290151119232}}	504dd9536fd8b6ed
{"f":4572,"a":{"Mouse X":0.4665989875793457}}	825699490ca2dedd
{"f":4573,"a":{"Mouse X":0.4667290151119232}}	598c0e0a1eb54c77
{"f":4574,"a":{"Mouse X":0.4666905403137207}}	3fc7f4bbd2806278
{"f":4575,"a":{"Mouse X":0.4666840136051178}}	38acb276daf26476
{"f":4576,"a":{"Mouse X":0.4666654169559479}}	082334bcfbabf833
{"f":4577,"a":{"Mouse X":0.4666229784488678}}	97089e8ee169aea5
{"f":4578,"a":{"Mouse X":0.46665477752685547}}	736273dc3064bfad
{"f":4579,"a":{"Mouse X":0.4667242467403412}}	0cfc641b121b4e36
{"f":4580,"a":{"Mouse X":0.4666433334350586}}	68ff263967141883
{"f":4581,"a":{"Mouse X":0.46665826439857483}}	d96e9dded45eb44d
{"f":4582,"a":{"Mouse X":0.46665653586387634}}	4f5c997dd6d77505
{"f":4583,"a":{"Mouse X":0.46664461493492126}}	356652e06d2e0000
{"f":4584,"a":{"Mouse X":0.4666714668273926}}	46ff5671de015711
{"f":4585,"a":{"Mouse X":0.4667038917541504}}	c6469b5a08566313
{"f":4586,"a":{"Mouse X":0.4666396677494049}}	37328e49bbabe5ce
{"f":4587,"a":{"Mouse X":0.46667513251304626}}	771502e571319a68
{"f":4588,"a":{"Mouse X":0.46667686104774475}}	0fe9ef701961ad22
{"f":4589,"a":{"Mouse X":0.4666481018066406}}	8cad0919d3d69ccb
{"f":4590,"a":{"Mouse X":0.46668529510498047}}	5f7b3ef62c6f4273
{"f":4591,"a":{"Mouse X":0.4666786193847656}}	6bbbf56f4ce872a4
{"f":4592,"a":{"Mouse X":0.4666803777217865}}	cf762225e6908c2e
{"f":4593,"a":{"Mouse X":0.4666314125061035}}	be75f637ac1fc673
{"f":4594,"a":{"Mouse X":0.46667513251304626}}	9e02d34a071acf4c
{"f":4595,"a":{"Mouse X":0.46667686104774475}}	9aadcad2bfddee68
{"f":4596,"a":{"Mouse X":0.6666666865348816}}	9fe2f08acdb3e580
{"f":4600,"a":{"Mouse X":0.4701620638370514}}	13fac2ce8b9b1e82
{"f":4601,"a":{"Mouse X":0.46667179465293884}}	3f649d539b85772b
{"f":4602,"a":{"Mouse X":0.46667274832725525}}	21c1a81db11ec78a
{"f":4603,"a":{"Mouse X":0.4666531980037689}}	d1b872f4753e102f
{"f":4604,"a":{"Mouse X":0.46667590737342834}}	e1d65a2623e5bda7
{"f":4605,"a":{"Mouse X":0.46665239334106445}}	b3242fedf7fa602b
{"f":4606,"a":{"Mouse X":0.46667513251304626}}	61948fe1b09df046
{"f":4607,"a":{"Mouse X":0.46665653586387634}}	0a041553d7e1bfff
{"f":4608,"a":{"Mouse X":0.46667513251304626}}	f8cdebcd656172e4
{"f":4609,"a":{"Mouse X":0.46665653586387634}}	60f540ff86315aed
{"f":4610,"a":{"Mouse X":0.46667513251304626}}	a7f33adec71f27f3
{"f":4611,"a":{"Mouse X":0.46666669845581055}}	adba2505edc51031
{"f":4613,"a":{"Mouse X":0.46665653586387634}}	39254dd3130cd34c
{"f":4614,"a":{"Mouse X":0.46668529510498047}}	776f070dae6cfed4
{"f":4615,"a":{"Mouse X":0.46665826439857483}}	a3bd736cecc27f15
{"f":4616,"a":{"Mouse X":0.46667686104774475}}	4351dbab383fe170
{"f":4617,"a":{"Mouse X":0.4666684567928314}}	571606849364bf8e
{"f":4618,"a":{"Mouse X":0.4666633605957031}}	2f4ad8217be0a57a
{"f":4619,"a":{"Mouse X":0.46665239334106445}}	90b753e159701cc0
{"f":4620,"a":{"Mouse X":0.46667513251304626}}	d168a5db0d7da8e6
{"f":4621,"a":{"Mouse X":0.46666160225868225}}	c1bb7d16d10853e5
{"f":4622,"a":{"Mouse X":0.46666574478149414}}	b0444e62c97ae21d
{"f":4623,"a":{"Mouse X":0.46667084097862244}}	04c30c6d26bf7223
{"f":4624,"a":{"Mouse X":0.46664634346961975}}	453cc982ad88085e
{"f":4625,"a":{"Mouse X":0.4666581153869629}}	ba552a45e688da9d
{"f":4626,"a":{"Mouse X":0.4666775166988373}}	bb6bf4390e89cd81
{"f":4627,"a":{"Mouse X":0.4666801989078522}}	67460a7863276d9b
{"f":4628,"a":{"Mouse X":0.46667274832725525}}	282f6aa0789630e6
{"f":4629,"a":{"Mouse X":0.4666684567928314}}	fe8083caa877ae47
{"f":4631,"a":{"Mouse X":0.4666481018066406}}	ed126f3e2b887605
{"f":4632,"a":{"Mouse X":0.4666649401187897}}	7d2e7153db7251f4
{"f":4633,"a":{"Mouse X":0.46668529510498047}}	50d924a8f1ac1d8d
{"f":4634,"a":{"Mouse X":0.4666379392147064}}	90ca1923090fbd29
{"f":4635,"a":{"Mouse X":0.4666733741760254}}	71fcfcbf69ac9e92
{"f":4636,"a":{"Mouse X":0.46665987372398376}}	7771c978bdd045e3
{"f":4637,"a":{"Mouse X":0.46665892004966736}}	18a28ff7f45e23d8
{"f":4638,"a":{"Mouse X":0.4666835367679596}}	482034167f6a646c
{"f":4639,"a":{"Mouse X":0.46667686104774475}}	2731ac9ac1fcb3e5
{"f":4640,"a":{"Mouse X":0.4666328430175781}}	ef0d64c46f61f81e
{"f":4641,"a":{"Mouse X":0.466702938079834}}	2dddba96584267c4
{"f":4642,"a":{"Mouse X":0.46664395928382874}}	8343cbf41ccceb61
{"f":4643,"a":{"Mouse X":0.46667513251304626}}	a6038f070e142b6b
{"f":4644,"a":{"Mouse X":0.46668705344200134}}	687982c75af993e0
{"f":4645,"a":{"Mouse X":0.4666447639465332}}	8bd414bb7caf164e
{"f":4646,"a":{"Mouse X":0.46664538979530334}}	257786356ab29c5e
{"f":4647,"a":{"Mouse X":0.4666775166988373}}	2dad0cd4134a699c
{"f":4648,"a":{"Mouse X":0.46665477752685547}}	f9b9437b9999f02b
{"f":4649,"a":{"Mouse X":0.4666733741760254}}	23a784c964a5308d
{"f":4650,"a":{"Mouse X":0.46668529510498047}}	3faac6d49519755c
{"f":4651,"a":{"Mouse X":0.46665826439857483}}	2a93c791b6622b1d
{"f":4652,"a":{"Mouse X":0.46668705344200134}}	87b405202c92c0ad
{"f":4653,"a":{"Mouse X":0.4666295051574707}}	af218d5df28371ed
{"f":4654,"a":{"Mouse X":0.4667191505432129}}	ecc7cb40ac225e73
{"f":4655,"b":{"Reload":true},"a":{"Mouse X":0.4666576385498047}}	e13836420bfe71d4
{"f":4656,"b":{"Reload":false},"a":{"Mouse X":0.4666244089603424}}	e481ca6a7bba3e46
{"f":4657,"a":{"Mouse X":0.4666876792907715}}	2a8e493283035e97
{"f":4658,"a":{"Mouse X":0.46667179465293884}}	07a7f77b94387791
{"f":4659,"a":{"Mouse X":0.46662697196006775}}	7c3459c3a6a45548
{"f":4660,"a":{"Mouse X":0.4666961133480072}}	e5ad88b40e891bdb
{"f":4661,"a":{"Mouse X":0.46665653586387634}}	6886e6767e21d2ab
{"f":4662,"a":{"Mouse X":0.4666954576969147}}	e554447eeef3868f
{"f":4663,"a":{"Mouse X":0.4666854441165924}}	362a03e1200d2e9f
{"f":4664,"a":{"Mouse X":0.4666067659854889}}	7022463b4b265a58
{"f":4665,"a":{"Mouse X":0.4667121469974518}}	708bd56f1bb71a5c
{"f":4666,"a":{"Mouse X":0.4666701853275299}}	95ccecdf3c8d7a6f
{"f":4667,"a":{"Mouse X":0.4666803777217865}}	e00ebf6f7d8425af
{"f":4668,"a":{"Mouse X":0.4666670262813568}}	05471b8a097ef15d
{"f":4669,"a":{"Mouse X":0.4666609764099121}}	0c8a97418dc56e5e
{"f":4670,"a":{"Mouse X":0.4666236340999603}}	9eb1a73e9c8e75a4
{"f":4671,"a":{"Mouse X":0.4666511118412018}}	102b48e89a28073a
{"f":4672,"a":{"Mouse X":0.4666697084903717}}	305d2665bd180f9b
{"f":4673,"a":{"Mouse X":0.4666714668273926}}	c12496d63819af8e
{"f":4674,"a":{"Mouse X":0.4666632115840912}}	d61cdb9182cf28c4
{"f":4675,"a":{"Mouse X":0.4667089879512787}}	35cf5966d946e4a9
{"f":4676,"a":{"Mouse X":0.4666762351989746}}	0a93c8c98c3ebe15
{"f":4677,"a":{"Mouse X":0.4666212499141693}}	ed8a4b6f8daed9a6
{"f":4678,"a":{"Mouse X":0.4666987955570221}}	a3bb6259240e648c
{"f":4679,"a":{"Mouse X":0.4666846692562103}}	f0312afa8f7fc9c3
{"f":4680,"a":{"Mouse X":0.4666517674922943}}	34ae954c5712a794
{"f":4681,"a":{"Mouse X":0.4666786193847656}}	73b9aa8d6573c460
{"f":4682,"a":{"Mouse X":0.4666803777217865}}	a24bf7205d0d8132
{"f":4683,"a":{"Mouse X":0.4666619300842285}}	3dcf610679ff73d4
{"f":4684,"a":{"Mouse X":0.4666295051574707}}	2cff97322fdd1a21
{"f":4685,"a":{"Mouse X":0.4666835367679596}}	4fd36b12d1a3500c
{"f":4686,"a":{"Mouse X":0.46666160225868225}}	b2a0ab0592f7a6c0
{"f":4687,"a":{"Mouse X":0.46668100357055664}}	e47ed5d66dd7d0dc
{"f":4688,"a":{"Mouse X":0.4666633605957031}}	0da6e7caaec65b4b
{"f":4689,"a":{"Mouse X":0.46669307351112366}}	d69f74d1d8ec5e25
{"f":4690,"a":{"Mouse X":0.4666619300842285}}	bb954d6a1b0088e8
{"f":4691,"a":{"Mouse X":0.4666701853275299}}	09acf434a05d7e99
{"f":4692,"a":{"Mouse X":0.4666396677494049}}	509bc9f7a27574fe
{"f":4693,"a":{"Mouse X":0.46665477752685547}}	3abb5a5ed0cad3b3
{"f":4694,"a":{"Mouse X":0.4667140543460846}}	bdfd6eba7316c74e
{"f":4695,"a":{"Mouse X":0.4666619300842285}}	7b2e1bb6cebebb1b
{"f":4696,"a":{"Mouse X":0.4666600227355957}}	6950ba5dae13efc1
{"f":4697,"a":{"Mouse X":0.4666379392147064}}	02e68d44fbd8af3e
{"f":4698,"a":{"Mouse X":0.4666835367679596}}	c5dd28fec86f8926
{"f":4699,"a":{"Mouse X":0.46669721603393555}}	47a4b6d7a6ccc981
{"f":4700,"a":{"Mouse X":0.4666670262813568}}	8de7e2ae8df28994
{"f":4701,"a":{"Mouse X":0.4666558802127838}}	69004ca392cb1120
{"f":4702,"a":{"Mouse X":0.46665826439857483}}	1b1ff14b59df154c
{"f":4703,"a":{"Mouse X":0.46666160225868225}}	3a1b05ece13a420c
{"f":4704,"a":{"Mouse X":0.46666064858436584}}	3832b0375cb3f2e9
{"f":4705,"a":{"Mouse X":0.4666496813297272}}	484f0d7855f910f3
{"f":4706,"a":{"Mouse X":0.4666927754878998}}	ba2a215b9cb25861
{"f":4707,"a":{"Mouse X":0.46666765213012695}}	1da49df00549630a
{"f":4708,"a":{"Mouse X":0.46665748953819275}}	5264881ab01c1057
{"f":4709,"a":{"Mouse X":0.46667084097862244}}	a0b2606509f1a826
{"f":4710,"a":{"Mouse X":0.46667686104774475}}	3ed089f0c7f5e59b
{"f":4711,"a":{"Mouse X":0.4666379392147064}}	247bbf7953a49b27
{"f":4712,"a":{"Mouse X":0.4666632115840912}}	c45f1e151c00f903
{"f":4713,"a":{"Mouse X":0.4666835367679596}}	53e299ef739a6e80
{"f":4714,"a":{"Mouse X":0.46666669845581055}}	bcaffbaf4b00bc51
{"f":4716,"a":{"Mouse X":0.46668705344200134}}	b21bc28b288cffac
{"f":4717,"a":{"Mouse X":0.4666549265384674}}	4d9ee977ab417ead
{"f":4718,"a":{"Mouse X":0.46667274832725525}}	ff6c019e7734f86a
{"f":4719,"a":{"Mouse X":0.4666481018066406}}	1b368d0f893c2524
{"f":4720,"a":{"Mouse X":0.4666801989078522}}	77ebcda6274b9195
{"f":4721,"a":{"Mouse X":0.46666765213012695}}	d71363ed470d5aa6
{"f":4723,"a":{"Mouse X":0.46665748953819275}}	fd88694bfb6b1f3a
{"f":4724,"a":{"Mouse X":0.46666574478149414}}	0874ac39ce9d4bde
{"f":4725,"a":{"Mouse X":0.46667084097862244}}	8a3d49ef8bffaed8
{"f":4726,"a":{"Mouse X":0.46666669845581055}}	4f796a0753fb4cb2
{"f":4727,"a":{"Mouse X":0.46666160225868225}}	331429c95e6f6dea
{"f":4728,"a":{"Mouse X":0.46667084097862244}}	b4782a642319b0cd
{"f":4729,"a":{"Mouse X":0.46665653586387634}}	e236fe1400477d06
{"f":4730,"a":{"Mouse X":0.4666801989078522}}	e01f1114d891608c
{"f":4731,"a":{"Mouse X":0.46665748953819275}}	d009d801cd6c1f53
{"f":4732,"a":{"Mouse X":0.46667084097862244}}	819de9584dd54d48
{"f":4733,"a":{"Mouse X":0.46667686104774475}}	87429d061828d236
{"f":4734,"a":{"Mouse X":0.46665826439857483}}	1b912bf888b61f17
{"f":4735,"a":{"Mouse X":0.46666160225868225}}	b7e37650a073fd7b
{"f":4736,"a":{"Mouse X":0.46667084097862244}}	21b2afab5e8a115c
{"f":4737,"a":{"Mouse X":0.46666669845581055}}	98365b68f97312ac
{"f":4739,"a":{"Mouse X":0.46667686104774475}}	cd0ec870a47812ec
{"f":4740,"a":{"Mouse X":0.4666684567928314}}	e3ed751793665bd5
{"f":4741,"a":{"Mouse X":0.46665826439857483}}	289623d6460bec43
{"f":4742,"a":{"Mouse X":0.46666160225868225}}	a0a21f893ebaee05
{"f":4743,"a":{"Mouse X":0.46668100357055664}}	d030c35f58c60535
{"f":4744,"a":{"Mouse X":0.4666684567928314}}	36f41282efad1391
{"f":4745,"a":{"Mouse X":0.46665826439857483}}	6ad6775cab0efa97
{"f":4746,"a":{"Mouse X":0.46665653586387634}}	57bcfa69a1c3b7a3
{"f":4747,"a":{"Mouse X":0.46667513251304626}}	6a83f0180cfc482a
{"f":4748,"a":{"Mouse X":0.46667179465293884}}	2776b45074a29a9f
{"f":4749,"a":{"Mouse X":0.46665239334106445}}	c2dc12a9658a1dda
{"f":4750,"a":{"Mouse X":0.46667513251304626}}	475353448ee6e5b6
{"f":4751,"a":{"Mouse X":0.46667179465293884}}	d4720791eee123a5
{"f":4752,"a":{"Mouse X":0.46667781472206116}}	5620c52ef418e60f
{"f":4753,"a":{"Mouse X":0.46664905548095703}}	0f7015369214d3fd
{"f":4754,"a":{"Mouse X":0.46669116616249084}}	a21d15f0b213e48e
{"f":4755,"a":{"Mouse X":0.466665118932724}}	59e1c5a0ee1c60ee
{"f":4756,"a":{"Mouse X":0.46665921807289124}}	8465853052fb3553
{"f":4757,"a":{"Mouse X":0.46668291091918945}}	76367c9985dd5500
{"f":4758,"a":{"Mouse X":0.466665118932724}}	c0df2e07e4930673
{"f":4759,"a":{"Mouse X":0.4666541516780853}}	181f66e93916f021
{"f":4760,"a":{"Mouse X":0.46668195724487305}}	ff28a061a60b7baf
{"f":4761,"a":{"Mouse X":0.4666388928890228}}	65c55c3691fd7228
{"f":4762,"a":{"Mouse X":0.0}}	6cd3cc770bb81aaa
{"f":4797,"w":[["button",0,"Screens/LevelComplete/MenuButton"]]}	ad01c582abac84ec
{"end":4797}	6c8ff954516421b9
